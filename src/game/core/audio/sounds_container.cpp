/*
 * Reads the sound catalogue from a single asset. The container describes three groups, each group
 * describes its sounds, and each sound is a clip with the mixer group it plays through. Every
 * entry is required, so a new sound has to be added to the data together with its line here.
 */
#include "game/core/audio/sounds_container.h"

#include "engine/data/asset.h"

namespace nebrix {

ENGINE_RECORD(SoundsContainer);

// The mixer group decides which volume switch affects the sound, so one clip can be listed under
// two names with different groups.
void Sound::Describe(engine::Fields& fields) {
    fields.Required("clip", audioClip);
    fields.Required("group", mixerGroup);
}

// The quoted names are the keys in the data; renaming one means renaming it in the asset too.
void UiSounds::Describe(engine::Fields& fields) {
    fields.Required("collectZint", collectZint);
    fields.Required("topBarCollectZint", topBarCollectZint);
    fields.Required("buyZints", buyZints);
    fields.Required("additionalZintAdd", additionalZintAdd);
    fields.Required("additionalBooster", additionalBooster);
    fields.Required("selectBooster", selectBooster);
    fields.Required("moveAftergame", moveAftergame);
    fields.Required("moveInfoBack", moveInfoBack);
    fields.Required("buyBooster", buyBooster);
    fields.Required("buyLocation", buyLocation);
    fields.Required("mainClick", mainClick);
    fields.Required("getReward", getReward);
    fields.Required("energyRecover", energyRecover);
    fields.Required("showListElement", showListElement);
    fields.Required("rouletteSpinTick", rouletteSpinTick);
}

void ActionSounds::Describe(engine::Fields& fields) {
    fields.Required("kill", kill);
    fields.Required("win", win);
    fields.Required("lose", lose);
    fields.Required("eat", eat);
    fields.Required("eventClockEat", eventClockEat);
    fields.Required("levelUp", levelUp);
    fields.Required("respawn", respawn);
    fields.Required("lessTime", lessTime);
    fields.Required("killPers", killPers);
    fields.Required("startLevel", startLevel);
    fields.Required("randomZint", randomZint);
    fields.Required("secondsTick", secondsTick);
    fields.Required("gameCameraMove", gameCameraMove);
}

// These entries are separate fields, not a table keyed by booster type, so a further booster's
// sound needs its own field and line.
void BoostersSounds::Describe(engine::Fields& fields) {
    fields.Required("speed", speed);
    fields.Required("freeze", freeze);
    fields.Required("reward", reward);
    fields.Required("magneto", magneto);
    fields.Required("immortal", immortal);
    fields.Required("vampire", vampire);
    fields.Required("autoplay", autoplay);
    fields.Required("clone", clone);
    fields.Required("radar", radar);
    fields.Required("killer", killer);
    fields.Required("superMaxSkin", superMaxSkin);
}

// Hands out a reference to the loaded record, not a copy, so a change made through it is seen by
// others holding the same reference.
SoundsContainer& SoundsContainer::LoadFromResources() {
    return engine::LoadAsset<SoundsContainer>("SoundsContainer");
}

void SoundsContainer::Describe(engine::Fields& fields) {
    fields.Required("uiSounds", uiSounds);
    fields.Required("actionSounds", actionSounds);
    fields.Required("boostersSounds", boostersSounds);
}

}  // namespace nebrix
