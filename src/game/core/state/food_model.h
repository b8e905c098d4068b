#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace nebrix {

class ObjScore;

/// One swallowable object of the match.
struct FoodModel {
    engine::Ref<ObjScore> food;
    int level = 0;
    /// False while the object is swallowed.
    bool isLive = true;
    /// A copy of the object's cached position, so that a search reads nothing but this list.
    engine::Vec3 position{0};
};

class FoodModelExtension {
public:
    /// Null when the object has no record.
    static const FoodModel* TryGet(std::span<const FoodModel> models, engine::Ref<ObjScore> food);
    /// The lowest level that is live, in records of ascending level.
    static std::optional<int> TryGetMinFoodLevel(std::span<const FoodModel> models);
    /// The index of the nearest live object up to `level`, in records of ascending level: the later one of two that
    /// are equally near, and 0 when there is none. Safe on a worker.
    static int FindNearest(std::span<const FoodModel> models, engine::Vec3 from, int level);
};

/// The match's objects. It keeps a grid of where they lie on the ground, so that the search for the nearest one
/// looks only around the place it starts from.
class FoodRecords {
public:
    const FoodModel* begin() const { return _models.data(); }
    const FoodModel* end() const { return _models.data() + _models.size(); }
    size_t size() const { return _models.size(); }
    bool empty() const { return _models.empty(); }
    const FoodModel& operator[](size_t index) const { return _models[index]; }
    operator std::span<const FoodModel>() const { return _models; }

    void Add(const FoodModel& model);
    void SortByLevel();
    void SetLive(size_t index, bool live) { _models[index].isLive = live; }
    void Move(size_t index, engine::Vec3 position);

    /// As FoodModelExtension::FindNearest finds it in this list.
    int FindNearest(engine::Vec3 from, int level) const;

private:
    struct Cell {
        int x = 0;
        int z = 0;
    };
    struct Nearest;

    void BuildGrid() const;
    Cell CellAt(engine::Vec3 position) const;
    /// In the grid; -1 outside it.
    int SlotOf(engine::Vec3 position) const;
    void Enter(uint32_t index, int slot) const;
    void Search(std::span<const uint32_t> indices, uint32_t limit, engine::Vec3 from, Nearest& nearest) const;

    std::vector<FoodModel> _models;
    /// Every record, by ascending level, so that a search can stop at the first one that is too large.
    bool _isSorted = true;

    // The grid, built on the first search after the list changes. Each slot lists its records by ascending index.
    mutable bool _isGridBuilt = false;
    mutable engine::Vec2 _origin{0};
    mutable float _cellSize = 1;
    mutable int _columns = 0;
    mutable int _rows = 0;
    mutable std::vector<std::vector<uint32_t>> _slots;
    /// Where each record is listed: a slot, or -1 in `_outside`.
    mutable std::vector<int> _slotOf;
    mutable std::vector<uint32_t> _outside;
};

}  // namespace nebrix
