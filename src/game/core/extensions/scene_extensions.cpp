/*
 * Helpers for effects, scroll views and ads that scene code can call without holding state of its
 * own. The effect cleanup runs as a routine over several frames, the delayed ad as a timer, and
 * the scroll methods take effect at once by moving the content under its view.
 */
#include "game/core/extensions/scene_extensions.h"

#include "engine/effects/particle_system.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/services/ads/game_ads.h"

namespace nebrix {
namespace {

using engine::ParticleSystem;

/// `effect` owns the routine.
engine::Routine DestroyWhenStopped(engine::Node* effect) {
    // A system that is not yet playing at the first check would pass as finished, and the effect
    // would vanish before it was seen.
    constexpr float kSecondsToStart = 0.5f;
    co_await engine::RealSeconds(kSecondsToStart);
    // The systems are collected anew each frame, so those added meanwhile count too. An effect
    // without any goes at the first check.
    while (std::ranges::any_of(effect->GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying)) {
        co_await engine::NextFrame();
    }
    effect->Destroy();
}

}  // namespace

void ParticleSystemExtension::DestroyObjectOnPlayEnd(engine::Node& effect) {
    engine::Runner::StartFor(effect, DestroyWhenStopped(&effect));
}

void ScrollRectExtension::SetHorizontalScrollFocusToContentElement(engine::ScrollView& scroll, engine::Vec2 position,
                                                                   engine::Vec2 offset) {
    // Centers the point in the view: position 900, offset 100 and a view 600 wide give 900 + 100 -
    // 300 = 700, so the content moves to -700, or to -500 if its width is 500.
    const float x = position.x + offset.x - scroll.rect().size().x / 2;
    scroll.content().SetAnchoredPosition({-std::min(x, scroll.content().sizeDelta().x), 0});
}

void ScrollRectExtension::SetVerticalScrollFocusToContentElement(engine::ScrollView& scroll, engine::Vec2 position,
                                                                 engine::Vec2 offset) {
    // Positions further down are more negative: -900 with offset 100 in a view 600 high gives
    // -(-900 + 50 + 300) = 550, cut to the content's height if that is less.
    const float y = -(position.y + offset.y / 2 + scroll.rect().size().y / 2);
    scroll.content().SetAnchoredPosition({0, std::min(y, scroll.content().sizeDelta().y)});
}

void ScrollRectExtension::ResetPosition(engine::ScrollView& scroll) {
    scroll.SetNormalizedPosition({0, 1});
}

engine::RoutineHandle GameAdsExtension::TryShowInterstitialDelayed(float secondsDelay) {
    return engine::Runner::Later([] { GameADS::TryShowInterstitial(); }, secondsDelay);
}

}  // namespace nebrix
