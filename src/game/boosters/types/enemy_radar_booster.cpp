/*
 * Draws a line from the player's hole to each bot in reach whose level differs from the player's.
 * While the flag is set, Scan calls RadarLines::Update at a fixed interval, and it clears the
 * lines once the flag is down. RadarLines keeps one entry for each bot, and the entry is empty
 * while that bot has no line.
 */
#include "game/boosters/types/enemy_radar_booster.h"

#include "game/boosters/boosters_base.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/effects/continuous_line_renderer.h"
#include "game/core/state/local_information.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"

namespace nebrix {
namespace {

using Match = LocalInformation;

constexpr engine::Vec3 kLineOffset{0, -0.05f, 0};

ContinuousLineRenderer& CreateLine(engine::Node& player, engine::Node& bot) {
    auto& line = ApplicationController::prefabs().botRadarEffect.Instantiate(bot).Require<ContinuousLineRenderer>();
    line.SetTargets(player, bot);
    line.SetOffsets(kLineOffset, kLineOffset);
    line.SetMaterial(BoostersBase::LoadFromResources().lineMaterial);
    line.StartDrawing();
    return line;
}

void Remove(engine::Ref<ContinuousLineRenderer>& line) {
    if (line) line->node().Destroy();
    line = nullptr;
}

}  // namespace

void RadarLines::Update(float reach) {
    if (!Match::player) return;
    const BoostersBase& look = BoostersBase::LoadFromResources();
    engine::Node& player = Match::player->node();
    // Reach grows with the hole: at scale 2, a reach of 5 covers 10 units, and a bot at exactly 10
    // is still in.
    const float scale = player.localScale().x;
    for (const engine::Ref<Enemy>& bot : Match::enemies) {
        if (!bot) continue;
        engine::Ref<ContinuousLineRenderer>& line = _lines[bot];
        const bool isNear = glm::distance(player.position(), bot->node().position()) <= scale * reach;
        // A bot of equal level is neither prey nor danger, so it loses its line.
        if (!isNear || bot->level() == Match::playerLevel) {
            Remove(line);
            continue;
        }
        if (!line) line = CreateLine(player, bot->node());
        line->SetWidth(std::sqrt(scale));
        // Set on every pass, because either level may have changed since the last one.
        line->SetMaterialTexture(bot->level() > Match::playerLevel ? look.dangerLineTexture : look.safetyLineTexture);
    }
}

void RadarLines::Clear() {
    for (auto& [bot, line] : _lines) Remove(line);
    _lines.clear();
}

bool RadarLines::IsAnyShown() const {
    return std::ranges::any_of(_lines, [](const auto& entry) { return static_cast<bool>(entry.second); });
}

void EnemyRadarBooster::Activate() {
    isActive = true;
    // A scan from an earlier use may still be waiting, and two would update the same lines.
    _scan.Stop();
    _scan = engine::Runner::StartFor(*this, Scan());
    AudioSystem::Play(AudioSystem::boosters().radar);
    ReportUse();
}

void EnemyRadarBooster::Deactivate() {
    // The lines go when Scan next wakes, up to kInterval later.
    isActive = false;
}

void EnemyRadarBooster::Kill() {
    BoosterKind::Kill();
    _scan.Stop();
    // The stopped routine can no longer reach its own Clear.
    _lines.Clear();
}

engine::Routine EnemyRadarBooster::Scan() {
    while (isActive) {
        _lines.Update(_characteristics.radiusMultiplier * static_cast<float>(_localRadiusMultiplier));
        co_await engine::Seconds(RadarLines::kInterval);
    }
    _lines.Clear();
}

}  // namespace nebrix
