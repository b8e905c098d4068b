#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/data/record.h"

namespace nebrix {

class BaseGameModeHandler;

/// The design data of one mode on one location, and the factory of that mode's rules.
class BaseGameModeParameters : public engine::Record {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("maxPlayerLevel", maxPlayerLevel).Range(0);
        fields.Required("maxEnemyLevel", maxEnemyLevel).Range(0);
        fields.Required("zintsMultiplayer", zintsMultiplayer).Range(0);
        fields.Required("backSound", backSound);
    }

    /// A new handler at every call. It may keep a reference to these parameters, which last for the process.
    virtual std::shared_ptr<BaseGameModeHandler> GetModeHandler() const = 0;
    /// Seconds for which an eaten bot or clone stays away, in a mode that brings it back.
    virtual float holeRespawnTime() const { return 0; }
    /// False for an event that celebrates a win in its own way.
    virtual bool hasWinConfetti() const { return true; }

    int maxPlayerLevel = 0;
    int maxEnemyLevel = 0;
    /// A factor in the mode's formula for extra coins.
    float zintsMultiplayer = 0;
    /// The match's music.
    engine::AudioClip backSound;
};

}  // namespace nebrix
