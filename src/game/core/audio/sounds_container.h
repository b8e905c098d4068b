#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/data/record.h"

namespace nebrix {

/// A clip and the mixer group that it plays through.
struct Sound {
    engine::AudioClip audioClip;
    engine::MixerGroup mixerGroup;

    void Describe(engine::Fields& fields);
};

/// Menus and rewards.
struct UiSounds {
    Sound collectZint;
    Sound topBarCollectZint;
    Sound buyZints;
    Sound additionalZintAdd;
    Sound additionalBooster;
    Sound selectBooster;
    Sound moveAftergame;
    Sound moveInfoBack;
    Sound buyBooster;
    Sound buyLocation;
    Sound mainClick;
    Sound getReward;
    Sound energyRecover;
    Sound showListElement;
    Sound rouletteSpinTick;

    void Describe(engine::Fields& fields);
};

/// The match.
struct ActionSounds {
    Sound kill;
    Sound win;
    Sound lose;
    Sound eat;
    Sound eventClockEat;
    Sound levelUp;
    Sound respawn;
    Sound lessTime;
    Sound killPers;
    Sound startLevel;
    Sound randomZint;
    Sound secondsTick;
    Sound gameCameraMove;

    void Describe(engine::Fields& fields);
};

/// A booster starts.
struct BoostersSounds {
    Sound speed;
    Sound freeze;
    Sound reward;
    Sound magneto;
    Sound immortal;
    Sound vampire;
    Sound autoplay;
    Sound clone;
    Sound radar;
    Sound killer;
    Sound superMaxSkin;

    void Describe(engine::Fields& fields);
};

/// Every sound effect of the game, by what it is for.
class SoundsContainer final : public engine::Record {
public:
    static SoundsContainer& LoadFromResources();

    void Describe(engine::Fields& fields) override;

    UiSounds uiSounds;
    ActionSounds actionSounds;
    BoostersSounds boostersSounds;
};

}  // namespace nebrix
