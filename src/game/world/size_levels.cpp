#include "game/world/size_levels.h"

#include <algorithm>

#include "engine/data/asset.h"
#include "game/core/containers/game_controller.h"

namespace nebrix {
namespace {

using engine::Vec2;

/// The share of an opening that a diagonal may take.
constexpr float kSnug = 0.95f;
/// Keeps a size clear of a limit, where rounding would decide its level.
constexpr float kClearance = 1.002f;
/// A collider smaller than this share of its model would let the model cut into the rim for all to see.
constexpr float kSmallestTrim = 0.86f;
constexpr float kTrimStep = 0.01f;

}  // namespace

SizeLevels SizeLevels::Shared() {
    const auto& tables = engine::LoadAsset<GameController>("Locations/Base");
    return {tables.levelsLimits, tables.holeSizeUpKoef};
}

SizeLevels::SizeLevels(std::vector<float> limits, float holeSizeUpKoef)
    : _limits(std::move(limits)), _holeSizeUpKoef(holeSizeUpKoef) {}

int SizeLevels::LevelOf(Vec2 footprint) const {
    const auto above = std::ranges::upper_bound(_limits, std::max(footprint.x, footprint.y));
    return std::max(static_cast<int>(above - _limits.begin()) - 1, 0);
}

bool SizeLevels::IsSound(Vec2 footprint) const {
    const int level = LevelOf(footprint);
    const float diagonal = glm::length(footprint);
    return diagonal < opening(level) * kSnug && (level < 2 || diagonal >= opening(level - 2));
}

Vec2 SizeLevels::Fit(Vec2 footprint) const {
    // Every placed object's size follows these very steps, rounding and all.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float trim = 1; trim >= kSmallestTrim; trim -= kTrimStep) {
        const Vec2 trimmed = footprint * trim;
        if (IsSound(trimmed * kClearance) && IsSound(trimmed / kClearance)) return trimmed;
    }
    // Too wide for its own hole and too short for the next level, it is lengthened into that.
    if (const int next = LevelOf(footprint) + 1; next < count()) {
        (footprint.x > footprint.y ? footprint.x : footprint.y) = limit(next) * kClearance;
    }
    return footprint;
}

}  // namespace nebrix
