// Small components that keep a location's atmosphere.
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/effects/particle_system.h"
#include "engine/render/light.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/containers/game_controller.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"

namespace nebrix {

/// Gives a light one of several colours.
class RandomColor final : public engine::Component {
    void Describe(engine::Fields& fields) override {
        fields.Required("lightObject", _lightObject);
        fields.Required("colorList", _colorList);
    }

    void OnStart() override { _lightObject->SetColor(engine::Looks().Pick(_colorList)); }

    engine::Ref<engine::Light> _lightObject;
    std::vector<engine::Color> _colorList;
};

/// Plays one clip after another on the AudioSource of its node, with random pauses.
class PlayRandomBackSounds final : public engine::Component {
    void Describe(engine::Fields& fields) override {
        fields.Required("clip", _clip);
        fields.Optional("randomWaitTime", _randomWaitTime).Range(0);
    }

    void OnStart() override { StartRoutine(Play()); }

    engine::Routine Play() {
        auto& source = node().Require<engine::AudioSource>();
        node().SetLocalPosition(engine::Vec3(0));
        while (true) {
            co_await engine::Seconds(engine::Looks().Range(0.f, _randomWaitTime));
            source.SetClip(engine::Looks().Pick(_clip));
            source.Play();
            co_await engine::Seconds(source.clip().length());
        }
    }

    std::vector<engine::AudioClip> _clip;
    float _randomWaitTime = 2;
};

/// The larger the player's hole, the slower the particles on this node rise.
class LavaFireballsVelocityCorrection final : public engine::Component {
    static constexpr float maxSize = 35;
    static constexpr float minSize = 4;

    void OnStart() override {
        Messenger::AddListener(GameEvents::PlayerLevelUp, this, &LavaFireballsVelocityCorrection::CorrectVelocity);
    }

    void CorrectVelocity() {
        const GameController& location = *ApplicationController::gameController;
        const float size = location.levelsLimits.at(LocalInformation::playerLevel) * location.holeSizeUpKoef *
                           BoostersController::SizeKoef();
        const float speed = (maxSize + minSize - size) / maxSize;
        node().Require<engine::ParticleSystem>().settings().rise = {speed, 3 * speed};
    }
};

ENGINE_COMPONENT(RandomColor);
ENGINE_COMPONENT(PlayRandomBackSounds);
ENGINE_COMPONENT(LavaFireballsVelocityCorrection);

}  // namespace nebrix
