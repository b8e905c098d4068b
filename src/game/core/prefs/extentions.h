#pragma once

#include <string>

namespace engine {
class AudioClip;
class Graphic;
class Node;
struct Color;
}  // namespace engine

namespace nebrix {

/// How Extentions::PlaySound plays.
struct CameraSound {
    bool loop = false;
    float volume = 1;
    /// Above 0: the camera's sources of the same clip are restarted, and none is added once there are this many.
    int noRepeatCount = 0;
};

/// Flags and counters in the encrypted preferences that several features share, and the player's switches.
class Extentions {
public:
    static std::string PlayerName();
    static bool IsNoAds();
    static bool IsGotInsta();
    static bool IsStartIAPPurchased();
    static bool IsUsedBooster();
    static void SetIsUsedBooster(bool used);

    static int WinsCount();
    static void SetWinsCount(int count);
    static int ResetsCount();
    static void SetResetsCount(int count);
    /// Counted from the story progress at the first read only; from then on whoever completes a task sets it.
    static int TotalCompletedTasksCount();
    static void SetTotalCompletedTasksCount(int count);

    /// In degrees; the scene's light stays as it is unless this is above 0.
    static float ShadowsAngle();
    /// In seconds. The respawn time is drawn anew at each call.
    static int FirstGameLevelTime();
    static float FirstGameFoodRandRespawnTime();
    static bool IsNeedFirstSuperboosterFree();
    static void SetIsNeedFirstSuperboosterFree(bool needed);
    static bool IsNeedFirstGiftFree();
    static void SetIsNeedFirstGiftFree(bool needed);

    /// True when the offer is due at some level. Asking uses that level up.
    static bool IsShowInsta();
    static bool IsShowSpecialStartIAP();
    static bool IsShowSpecialNoAdsIAP();

    static bool IsLoadedFirstAds();
    /// Starts the advertising module, once in an installation.
    static void StartFirstAds();

    /// The stored choice, which a resized window may contradict: layouts go by engine::Screen.
    static bool IsPortrait();
    /// Turns the screen to the stored choice.
    static void SetOrientation();

    /// These do nothing while vibration is switched off.
    static void DoVibration();
    static void DoVibration(int milliseconds);

    /// On a source of its own on the camera's node, past the mixer. Silent while sounds are off, or without a camera.
    static void PlaySound(engine::Node* camera, engine::AudioClip clip, const CameraSound& options = {});
    static void PlayClickSound();
    /// Shakes the target's scale in real time, with the click sound.
    static void DoClickEffect(engine::Node& target, float seconds, float strength, int vibrato);

    /// Store the music switch, and apply it to the menu music.
    static void OnMusic();
    static void OffMusic();
    /// Silence the menu music for a while, whatever the switch says.
    static void FadeMusic();
    static void UnFadeMusic();

    /// Gives a price in coins its colour, half transparent while the player cannot afford it.
    static void SetAsPurchasable(engine::Graphic& text, engine::Graphic& image, int price, engine::Color color);
};

}  // namespace nebrix
