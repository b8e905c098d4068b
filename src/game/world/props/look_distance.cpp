/*
 * Watches the distance to the player's hole and, after a random test succeeds, activates the
 * node's first child and disables itself, which ends the checks.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/holes/player_control.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

/// Shows its first child, for good, once the player's hole has come near.
class LookDistance final : public engine::Component {
    static constexpr float kMinActivateDistance = 5;
    static constexpr float kMaxActivateDistance = 15;

    void OnUpdate() override {
        if (!LocalInformation::player) return;
        const float distance = glm::distance(LocalInformation::player->node().position(), node().position());
        // The threshold is drawn anew at each update: below 5 units the reveal is certain, at 10
        // the chance is about even, and from 15 on there is none.
        if (distance < kMaxActivateDistance &&
            distance < engine::Looks().Range(kMinActivateDistance, kMaxActivateDistance)) {
            Reveal(node().child(0));
        }
    }

    void Reveal(engine::Node& child) {
        auto* audio = child.Get<engine::AudioSource>();
        // Muting comes before activation, so that a source that plays on waking is already silent.
        // A preference that was never stored reads as 0 and mutes as well.
        if (audio && platform::Prefs().GetInt(PlayerPrefsController::Sounds, 0) == 0) audio->SetMuted(true);
        child.SetActive(true);
        SetEnabled(false);
    }
};

ENGINE_COMPONENT(LookDistance);

}  // namespace
}  // namespace nebrix
