#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace nebrix {

/// Silences the sounds of a swallowable object while it is gone, or while sounds are switched off.
class ObjScoreSoundPlayer final : public engine::Component {
public:
    void Initialize();
    void EnableSound() { Update(false); }
    void DisableSound() { Update(true); }

private:
    void Update(bool isSoundDisabled);

    std::vector<engine::Ref<engine::AudioSource>> _audioSources;
};

}  // namespace nebrix
