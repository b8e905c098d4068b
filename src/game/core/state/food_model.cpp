/*
 * Keeps the match's objects in a list and finds the nearest live one up to a given level, either
 * by walking the whole list or through a grid over the ground. The grid is built by the first
 * search that needs it, thrown away when a record is added or the list is sorted, and adjusted in
 * place when a record moves. Both searches must give the same index, ties included, so a change to
 * one has to be matched in the other.
 */
#include "game/core/state/food_model.h"

#include <algorithm>
#include <cmath>

#include "engine/base/stable_sort.h"

namespace nebrix {
namespace {

/// In units of the ground. A grid spread wider than the most cells has larger ones.
constexpr float kCellSize = 16;
// Counted along one axis. A spread of 8192 units gives cells of 8192 / 256 = 32 units, while one
// of 1000 keeps the 16.
constexpr float kMostCells = 256;
/// Rounding leaves a squared distance a little short of the exact one.
constexpr float kRoundingMargin = 0.999f;

/// The cell on one axis of a grid of `count` cells, from the distance to the grid's edge in cells.
int ClampedCell(float cells, int count) {
    // Written as a negation so that NaN also lands in cell 0 instead of reaching the cast, which
    // would be undefined for it.
    if (!(cells >= 1)) return 0;
    // The comparison comes before the cast, so a huge or infinite distance ends in the last cell
    // without overflowing an int.
    return cells < static_cast<float>(count) ? static_cast<int>(cells) : count - 1;
}

void InsertInOrder(std::vector<uint32_t>& indices, uint32_t index) {
    indices.insert(std::ranges::lower_bound(indices, index), index);
}

// The index must be in the list. Otherwise the search ends on a different entry, or on the end,
// and the erase goes wrong.
void EraseInOrder(std::vector<uint32_t>& indices, uint32_t index) {
    indices.erase(std::ranges::lower_bound(indices, index));
}

}  // namespace

const FoodModel* FoodModelExtension::TryGet(std::span<const FoodModel> models, engine::Ref<ObjScore> food) {
    const auto found = std::ranges::find(models, food, &FoodModel::food);
    return found == models.end() ? nullptr : &*found;
}

std::optional<int> FoodModelExtension::TryGetMinFoodLevel(std::span<const FoodModel> models) {
    // With ascending levels the first live record is also the lowest.
    const auto found = std::ranges::find_if(models, &FoodModel::isLive);
    return found == models.end() ? std::nullopt : std::optional(found->level);
}

int FoodModelExtension::FindNearest(std::span<const FoodModel> models, engine::Vec3 from, int level) {
    size_t nearest = 0;
    float best = engine::kInfinity;
    // Stops at the first record that is too large, which is right only for ascending levels.
    for (size_t i = 0; i < models.size() && models[i].level <= level; ++i) {
        if (!models[i].isLive) continue;
        const float dx = models[i].position.x - from.x;
        const float dz = models[i].position.z - from.z;
        if (const float distance = dx * dx + dz * dz; distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    return static_cast<int>(nearest);
}

struct FoodRecords::Nearest {
    float distance = engine::kInfinity;
    uint32_t index = 0;
};

void FoodRecords::Add(const FoodModel& model) {
    // Equal levels still count as sorted. Once false, this stays false until SortByLevel, however
    // the later records are ordered.
    _isSorted = _isSorted && (_models.empty() || _models.back().level <= model.level);
    _models.push_back(model);
    _isGridBuilt = false;
}

void FoodRecords::SortByLevel() {
    engine::StableSortBy(_models, &FoodModel::level);
    _isSorted = true;
    // Sorting changes which record an index stands for, and the grid's lists hold indices.
    _isGridBuilt = false;
}

void FoodRecords::Move(size_t index, engine::Vec3 position) {
    _models[index].position = position;
    // Without a grid the new position is enough, since the next build reads it.
    if (!_isGridBuilt) return;
    const int slot = SlotOf(position);
    // The lists hold no positions, so a move within one cell leaves them valid.
    if (slot == _slotOf[index]) return;
    EraseInOrder(_slotOf[index] < 0 ? _outside : _slots[_slotOf[index]], static_cast<uint32_t>(index));
    Enter(static_cast<uint32_t>(index), slot);
}

int FoodRecords::FindNearest(engine::Vec3 from, int level) const {
    // The grid search cuts off by level with a binary search, which needs sorted records. The
    // plain walk covers the other case.
    if (!_isSorted) return FoodModelExtension::FindNearest(_models, from, level);
    if (!_isGridBuilt) BuildGrid();
    // The records that fit come first.
    const auto limit =
        static_cast<uint32_t>(std::ranges::upper_bound(_models, level, {}, &FoodModel::level) - _models.begin());

    Nearest nearest;
    // Records outside the grid belong to no cell, so no ring would reach them and they are checked
    // up front.
    Search(_outside, limit, from, nearest);
    // There are no slots when no record has a finite position.
    if (_slots.empty()) return static_cast<int>(nearest.index);
    // Square rings of cells round the one it starts from, until nothing further out can be nearer.
    const Cell center = CellAt(from);
    for (int ring = 0;; ++ring) {
        const int left = center.x - ring;
        const int right = center.x + ring;
        const int bottom = center.z - ring;
        const int top = center.z + ring;
        for (int z = std::max(bottom, 0); z <= std::min(top, _rows - 1); ++z) {
            // The bottom and top rows of a ring are walked in full, the rows between only at their
            // two ends: ring 2 is 5 cells wide, so its middle rows step by 4. Ring 0 takes the
            // first branch, as a step of 0 would never end the loop.
            const int step = z == bottom || z == top ? 1 : right - left;
            for (int x = left; x <= right; x += step) {
                if (x >= 0 && x < _columns) Search(_slots[z * _columns + x], limit, from, nearest);
            }
        }

        // The distance from the start to the closest side of the searched square that still has
        // cells behind it. With the origin at 0, cells of 16 and a start at x = 40, ring 0 spans
        // 32 to 48, which leaves 8 on either side.
        float beyond = engine::kInfinity;
        if (left > 0) beyond = std::min(beyond, from.x - (_origin.x + static_cast<float>(left) * _cellSize));
        if (right < _columns - 1)
            beyond = std::min(beyond, _origin.x + static_cast<float>(right + 1) * _cellSize - from.x);
        if (bottom > 0) beyond = std::min(beyond, from.z - (_origin.y + static_cast<float>(bottom) * _cellSize));
        if (top < _rows - 1) beyond = std::min(beyond, _origin.y + static_cast<float>(top + 1) * _cellSize - from.z);
        // Infinity means that the square covers the whole grid. Otherwise the best must be
        // strictly nearer than the border, because an equally near record further out could still
        // win by its higher index.
        if (beyond == engine::kInfinity || nearest.distance < beyond * beyond * kRoundingMargin) break;
    }
    return static_cast<int>(nearest.index);
}

void FoodRecords::BuildGrid() const {
    engine::Vec2 lowest(engine::kInfinity);
    engine::Vec2 highest(-engine::kInfinity);
    for (const FoodModel& model : _models) {
        const engine::Vec2 place(model.position.x, model.position.z);
        // One NaN or infinite position would spoil the bounds. SlotOf later sends such a record to
        // the outside list.
        if (!std::isfinite(place.x) || !std::isfinite(place.y)) continue;
        lowest = glm::min(lowest, place);
        highest = glm::max(highest, place);
    }
    _slots.clear();
    _columns = _rows = 0;
    if (lowest.x <= highest.x) {
        const engine::Vec2 spread = highest - lowest;
        _cellSize = std::max({kCellSize, spread.x / kMostCells, spread.y / kMostCells});
        // A cell to spare on each side, for what moves a little way out.
        _origin = lowest - _cellSize;
        // One cell for the truncated remainder and two to spare. A spread of 40 with cells of 16
        // gives 2 + 3 = 5 columns, and the highest record lies at (40 + 16) / 16 = 3.5, in column
        // 3 of 0 to 4.
        _columns = static_cast<int>(spread.x / _cellSize) + 3;
        _rows = static_cast<int>(spread.y / _cellSize) + 3;
        _slots.resize(static_cast<size_t>(_columns) * static_cast<size_t>(_rows));
    }
    _outside.clear();
    _slotOf.assign(_models.size(), -1);
    for (size_t i = 0; i < _models.size(); ++i) Enter(static_cast<uint32_t>(i), SlotOf(_models[i].position));
    _isGridBuilt = true;
}

// Unlike SlotOf, this pulls a place outside the grid to the edge, so that a search can start from
// anywhere.
FoodRecords::Cell FoodRecords::CellAt(engine::Vec3 position) const {
    return {ClampedCell((position.x - _origin.x) / _cellSize, _columns),
            ClampedCell((position.z - _origin.y) / _cellSize, _rows)};
}

int FoodRecords::SlotOf(engine::Vec3 position) const {
    const float x = (position.x - _origin.x) / _cellSize;
    const float z = (position.z - _origin.y) / _cellSize;
    // Tested before the cast, which would round -0.5 up into cell 0. NaN fails the comparisons and
    // counts as outside.
    const bool inside = x >= 0 && x < static_cast<float>(_columns) && z >= 0 && z < static_cast<float>(_rows);
    return inside ? static_cast<int>(z) * _columns + static_cast<int>(x) : -1;
}

void FoodRecords::Enter(uint32_t index, int slot) const {
    _slotOf[index] = slot;
    InsertInOrder(slot < 0 ? _outside : _slots[slot], index);
}

void FoodRecords::Search(std::span<const uint32_t> indices, uint32_t limit, engine::Vec3 from, Nearest& nearest) const {
    for (const uint32_t i : indices) {
        // The indices ascend, so everything after this one is too large as well.
        if (i >= limit) return;
        const FoodModel& model = _models[i];
        if (!model.isLive) continue;
        const float dx = model.position.x - from.x;
        const float dz = model.position.z - from.z;
        const float distance = dx * dx + dz * dz;
        // As a walk in order finds it, where the later of two equally near ones wins.
        if (distance < nearest.distance || (distance == nearest.distance && i > nearest.index)) nearest = {distance, i};
    }
}

}  // namespace nebrix
