// Small components that keep a location's atmosphere.
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/render/light.h"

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

ENGINE_COMPONENT(RandomColor);
ENGINE_COMPONENT(PlayRandomBackSounds);

}  // namespace nebrix
