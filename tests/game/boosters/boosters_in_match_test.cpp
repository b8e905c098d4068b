/*
 * Plays real matches and measures what each booster does to them. A test starts a match with one
 * kind chosen, parks the player and the bots in opposite corners, and takes a probe before, during
 * and after use. The parameterised tests run the same steps for each listed kind, compare the
 * change with a threshold and print the measures as a table row. The remaining tests cover button
 * states, offers and visual effects. Match state is global, so probes put the holes back in place
 * and restore what would disturb the next one.
 */
#include <fstream>
#include <sstream>

#include "engine/base/folders.h"
#include "engine/base/time.h"
#include "engine/data/asset.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/ui/controls/button.h"
#include "game/boosters/bar/activate_booster_button.h"
#include "game/boosters/bar/create_boosters.h"
#include "game/boosters/booster_container.h"
#include "game/boosters/boosters_base.h"
#include "game/boosters/offers/activate_super_booster_button.h"
#include "game/boosters/types/freeze_booster.h"
#include "game/boosters/types/immortal_booster.h"
#include "game/boosters/types/reward_up_booster.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/game_controller.h"
#include "game/core/effects/continuous_line_renderer.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/core/state/application_controller.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/flow/game_manager.h"
#include "game/match/food/food_drops.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_clone.h"
#include "game/match/holes/player_clones_controller.h"
#include "game/match/holes/player_control.h"
#include "game/match/steering/joystick.h"
#include "game/services/ads/game_ads.h"
#include "game/skins/skins_data_base.h"
#include "platform/preferences.h"
#include "support/match.h"

namespace nebrix {
namespace {

using enum BoosterType;
using App = ApplicationController;
using Match = LocalInformation;
using State = ActivateBoosterButton::State;
using engine::Vec3;
using harness::RunSeconds;

/// Bare grass, well away from the cabbages and from where the bots are parked.
constexpr Vec3 kCorner{-17, 0, -17};

engine::Node& Hole() {
    return Match::player->node();
}
float HoleScale() {
    return Hole().localScale().x;
}
Enemy& Bot() {
    return *Match::enemies.front();
}
int Score() {
    return Match::scores.at(Match::player);
}

// Searches the whole scene anew on each call, so the result reflects what exists at that moment.
// The pointers are good only as long as their nodes are.
template <class T>
std::vector<T*> All() {
    return engine::World::scene().GetAllInChildren<T>();
}

// Keeps bots from wandering or eating during a measurement. They go to (17, 17), about 48 units
// from the player at (-17, -17). A new match brings new bots, so this has to be called again after
// each restart.
void Park() {
    Hole().SetPosition(kCorner);
    for (const auto& bot : Match::enemies) {
        bot->speed = 0;
        bot->StopEatEnemies();
        bot->node().SetPosition(-kCorner);
    }
}

void BringBotNear() {
    // The gap grows with the hole: at scale 2 the bot stands 5 units away.
    Bot().node().SetPosition(kCorner + Vec3(2.5f * HoleScale(), 0, 0));
}

// Measures the straight line between start and end, not the path, so a node that circles back
// scores little. The node is read again after the action and must survive it.
template <class Action>
float DistanceCovered(const engine::Node& node, Action action) {
    const Vec3 start = node.position();
    action();
    return glm::distance(start, node.position());
}

/// Holds a finger on the joystick, to the left, for `seconds`.
void Steer(float seconds) {
    using Phase = engine::PointerEvent::Phase;
    const engine::Vec2 rest = engine::Vec2(engine::Screen::size()) * engine::Vec2(0.5f, 0.3f);
    // Nine tenths of the joystick's reach gives a strong push that stays within its range.
    const engine::Vec2 held = rest + engine::Vec2(-0.9f * Match::joystick->ReachInPixels(), 0);
    engine::Input::SendPointer({Phase::Down, 0, rest});
    engine::Input::SendPointer({Phase::Move, 0, held});
    RunSeconds(seconds);
    // The release needs a frame of its own to be handled; otherwise the finger would still steer
    // in the next probe.
    engine::Input::SendPointer({Phase::Up, 0, held});
    harness::RunFrames(1);
}

// Each probe stages a situation, takes at most 0.6 seconds, and measures its booster's effect.

float Steered() {
    return DistanceCovered(Hole(), [] { Steer(0.6f); });
}

/// A bot of the player's size that chases the player, whom it cannot eat.
float BotChase() {
    // Without this the chase could end with the player eaten. Afterwards the flag is set from the
    // booster's own state rather than to false, so a shield that is running stays up.
    Match::player->isImmortal = true;
    Enemy& bot = Bot();
    bot.speed = Match::enemiesSpeed.front();
    BringBotNear();
    const float covered = DistanceCovered(bot.node(), [] {
        // At 60 frames a second, 36 frames are the 0.6 seconds the other probes take. The scores
        // are sorted again before each one.
        for (int frame = 0; frame < 36; ++frame) {
            GameControllerInstance::ResortScores(Match::scores);
            harness::RunFrames(1);
        }
    });
    Match::player->isImmortal = ImmortalBooster::isActive;
    return covered;
}

float Pulled() {
    // Objects that are no longer live count as distance 0, so the maximum is a live one as long as
    // any is left away from the origin.
    const auto distanceOut = [](const FoodModel& it) { return it.isLive ? glm::length(it.position) : 0; };
    const FoodModel outermost = std::ranges::max(Match::foodModels, {}, distanceOut);
    // The hole goes just outside the object, on the line from the origin: with scale 1, an object
    // at 10 units gets the hole at 11.3. Being outermost, the object has no others beyond it. Its
    // position must not be zero, since it is normalised.
    Hole().SetPosition(outermost.position + glm::normalize(outermost.position) * 1.3f * HoleScale());
    return DistanceCovered(outermost.food->node(), [] { RunSeconds(0.6f); });
}

/// Extra coins in 300 objects eaten.
float CoinsGathered() {
    constexpr int kFarFromABatch = -1000;
    App::skinsData().rewardWithoutBoosterCoefficient = engine::kInfinity;
    // Starting far below zero keeps the counter clear of a full batch, which would upset the
    // count. Ending at -988, for example, means 12 coins. The counter goes back to 0, while the
    // coefficient set above stays.
    Match::tempAdditionalZints = kFarFromABatch;
    for (int i = 0; i < 300; ++i) FoodDrops::TryDropCoin();
    return static_cast<float>(std::exchange(Match::tempAdditionalZints, 0) - kFarFromABatch);
}

// A flag as a number, so that the same threshold test serves: going from 0 to 1 is a change of 1.
float IsShielded() {
    return Match::player->isImmortal ? 1 : 0;
}

/// Points drained from a bot in 0.6 seconds.
float Drained() {
    BringBotNear();
    const int score = Score();
    RunSeconds(0.6f);
    return static_cast<float>(Score() - score);
}

float SteeredItself() {
    return DistanceCovered(Hole(), [] { RunSeconds(0.6f); });
}
float Clones() {
    return static_cast<float>(All<PlayerClone>().size());
}

float Lines() {
    // The bot must differ in level from the player when the lines are counted. One that already
    // differs is left as it is, so repeated probes do not keep raising it.
    if (Bot().level() == Match::playerLevel) Bot().FakeLvLUp(1);
    BringBotNear();
    RunSeconds(0.6f);
    return static_cast<float>(All<ContinuousLineRenderer>().size());
}

void MakeOffersFree() {
    std::ostringstream text;
    text << std::ifstream(engine::Folders::data() / "catalogues/RemoteDefaults.yaml").rdbuf();
    std::string defaults = text.str();
    // Replaces the first "false" after the key, so the catalogue has to hold false for that key.
    // If either text is absent, find returns npos and replace throws.
    defaults.replace(defaults.find("false", defaults.find("isFirstSuperboosterFree")), 5, "true");
    harness::AddDataFile("catalogues/RemoteDefaults", defaults);
}

// The free offers, the stock and the choice come before the match starts, so that it is set up
// with them. The goal is out of reach and the match long, which keeps it from ending during the
// measurements. The default stock of 5 covers the three uses in the test of ways out.
void Start(BoosterType chosen, int stock = 5) {
    MakeOffersFree();
    BoostersController::SetBoosterCount(chosen, stock);
    BoostersController::ChooseBooster(chosen);
    harness::StartMatch(GameModeTypes::Classic, harness::Goal::OutOfReach, "long_match");
    App::settingsContainer().SetAutoplayTimeBonus(10);
    App::settingsContainer().SetMagnetoTimeBonus(10);
    Park();
    RunSeconds(0.1f);
}

// Looks the button up again on each call, because a restarted match has a new one. With no button
// in the scene, at() throws.
ActivateBoosterButton& BarButton() {
    return *All<ActivateBoosterButton>().at(0);
}
void Tap(const engine::Node& node) {
    // Clicks the component directly, without a pointer event, so nothing lying in front can block
    // it.
    node.Require<engine::Button>().Click();
}

/// Null when no offer is due.
ActivateSuperBoosterButton* Offer() {
    platform::Prefs().SetInt("IsLoadedFirstAds", 1);
    // Earlier offers may still be in the scene, so a new one is recognised by the count going up,
    // and it is then the last in the list.
    const size_t before = All<ActivateSuperBoosterButton>().size();
    Match::createBoostersComponent->CreateSuperBoosterFromOrder();
    const auto offers = All<ActivateSuperBoosterButton>();
    return offers.size() > before ? offers.back() : nullptr;
}

void TakeOffer(BoosterType type) {
    // The reference leads into the loaded asset, which later offers read too. Each entry is
    // replaced by the wanted type, so three entries become that type three times and it comes up
    // wherever the order stands. The designed order goes back as soon as the offer exists.
    std::vector<BoosterType>& order =
        engine::LoadAsset<BoostersBase>("Boosters/Bases/BoostersBase").superBoosterTypesOrder;
    const auto designed = std::exchange(order, std::vector(order.size(), type));
    // While an offer counts as showing, no further one is created. The result below is
    // dereferenced unchecked, so an offer has to be due when this is called.
    Match::isShowingSuperBooster = false;
    ActivateSuperBoosterButton& offer = *Offer();
    order = designed;
    harness::RunFrames(2);
    // Marked free and set to available, the offer can be taken without an advertisement. Its popup
    // is found by the type's name, such as SuperMagnetPopup.
    Extentions::SetIsNeedFirstSuperboosterFree(true);
    offer.SetState(ActivateSuperBoosterButton::State::Available);
    Tap(offer.node());
    Tap(*Match::mainCanvas->Find(engine::EnumName(type) + "Popup")->Find("Take"));
}

void AwaitNextMatch() {
    RunSeconds(0.5f);
    harness::TapToPlay();
    Park();
    RunSeconds(0.1f);
}

/// Leaves the match through the pause form, and plays the next level from the map.
void ExitThroughThePause() {
    Tap(*Match::mainCanvas->Find("Pause"));
    harness::RunFrames(2);
    Tap(*engine::World::scene().Find("PauseForm")->Find("Exit"));
    harness::RunFrames(2);
    // The confirmation is optional: it may be absent, or present but inactive.
    if (engine::Node* agree = engine::World::scene().Find("Agree"); agree && agree->IsActive()) Tap(*agree);
    // The old match is gone once the player is null and the loading screen has closed. On a
    // timeout the assertion leaves only this function, and the caller goes on.
    ASSERT_TRUE(harness::RunUntil([] { return !Match::player && !LoadScreenLink::IsVisible(); }));
    MapNavigationPrefs::SaveLastPlayerLevel(1);
    StartGame::PlayMatch();
}

struct Kind {
    BoosterType type;
    float (*measure)();
    /// How much a measure moves from its value before the booster when the effect shows; negative for a fall.
    float change;
    const char* unit;

    // Test names are built from this through PrintToStringParamName, so it must write the bare
    // name of the kind, which also has to be valid as part of a test name.
    friend void PrintTo(const Kind& kind, std::ostream* out) { *out << engine::EnumName(kind.type); }
};

/// Prints the measures of one test as a row of the table in docs/boosters.md.
class Row {
public:
    float Add(float measure) {
        _text << fmt::format(" {:.2f} |", measure);
        return measure;
    }
    // The row is printed when the fixture is destroyed, so it appears even if an assertion ended
    // the test early and then holds the measures taken so far.
    ~Row() {
        const Kind& kind = testing::TestWithParam<Kind>::GetParam();
        std::printf("| %s | %s |%s\n", engine::EnumName(kind.type).c_str(), kind.unit, _text.str().c_str());
    }

private:
    std::ostringstream _text;
};

class EveryKind : public testing::TestWithParam<Kind> {
protected:
    static BoosterType type() { return GetParam().type; }

    // Parking first gives each probe the same starting position. Each call also adds a column to
    // the printed row, including the calls made through Works.
    float Measure() {
        Park();
        return _row.Add(GetParam().measure());
    }
    void MeasureBefore() { _before = Measure(); }
    // Takes a fresh measure, so it moves the holes, may let 0.6 seconds pass and adds a column.
    // The sign of the change sets the direction: with 1, going from 2 to 3.2 counts; with -1.5,
    // going from 3 to 1.2 counts, but to 2 does not.
    bool Works() {
        const float change = Measure() - _before;
        return GetParam().change > 0 ? change >= GetParam().change : change <= GetParam().change;
    }

    static void Use() {
        // This kind has neither a bar button nor an offer here. It is requested by a flag before a
        // replay, and the flag going false shows that the new match has taken it up. Kinds in the
        // action list are tapped on the bar, and the others are taken from an offer.
        if (type() == SuperAutoPlay) {
            App::isAutoPlayGame = true;
            Match::gameManagerComp->ReplyGame();
            AwaitNextMatch();
            ASSERT_TRUE(harness::RunUntil([] { return !App::isAutoPlayGame; }));
        } else if (std::ranges::count(BoostersController::actionBoostersTypes(), type()) > 0) {
            Tap(BarButton().node());
        } else {
            TakeOffer(type());
        }
        harness::RunFrames(2);
    }

private:
    Row _row;
    float _before = 0;
};

// Measures before the booster, at once, 1.5 s before its end and 0.7 s after it.
TEST_P(EveryKind, WorksForItsTime) {
    Start(type());
    const float seconds = CreateBooster(type())->GetBoosterCharacteristics().activeTime;
    std::printf("%s lasts %g s\n", engine::EnumName(type()).c_str(), seconds);
    MeasureBefore();
    Use();
    const bool lastsTheMatch = type() == MaxSkin;
    // Fixed before the first probe, so the time probing takes does not shift the later checks.
    // With 10 seconds of effect and a clock at 3, the end is 13 and the probes start at 11.5 and
    // 13.7. MaxSkin has no end within the match, so 5 seconds stand in for its duration.
    const double end = engine::Time::now() + (lastsTheMatch ? 5 : seconds);
    EXPECT_TRUE(Works());
    const auto runUntil = [](double time) {
        // Parking at each check keeps the player from drifting off or being eaten while the time
        // passes, even when the booster steers the hole itself.
        harness::RunUntil(
            [=] {
                Park();
                return engine::Time::now() >= time;
            },
            60);
    };
    runUntil(end - 1.5);
    EXPECT_TRUE(Works());
    runUntil(end + 0.7);
    // Past its time an effect must be gone, except for the one that lasts the match.
    EXPECT_EQ(Works(), lastsTheMatch);
}

// Measures before, then while it works and in the next match, for each way out.
TEST_P(EveryKind, LeavesNoTraceAfterARetryTheNextLevelOrAnExit) {
    Start(type());
    // The order matters for the printed trace, which gives the index: 0 for a replay, 1 for a win
    // followed by the next level, 2 for an exit to the map.
    const std::function<void()> waysOut[] = {[] { Match::gameManagerComp->ReplyGame(); },
                                             [] {
                                                 Messenger::Broadcast(GameEvents::Winner);
                                                 RunSeconds(1);
                                                 MapNavigationPrefs::SaveLastPlayerLevel(1);
                                                 StartGame::NextMatch();
                                             },
                                             ExitThroughThePause};
    // Measured once, in the first match, and used for the matches that follow as well, so the
    // probes have to be comparable from one match to the next.
    MeasureBefore();
    for (const auto& leave : waysOut) {
        SCOPED_TRACE(&leave - waysOut);
        Use();
        // If the booster had no effect, its absence after leaving would prove nothing, so the test
        // stops here.
        ASSERT_TRUE(Works());
        leave();
        AwaitNextMatch();
        // Takes a new probe in the new match. The change from the first measure must stay short of
        // the threshold.
        EXPECT_FALSE(Works());
        EXPECT_TRUE(All<ActivateSuperBoosterButton>().empty());
    }
}

// Several kinds share a probe, and the threshold sets how much is asked of them: Steered must gain
// a full metre with Speed but only 0.1 with MaxSkin. Freeze is the one kind expected to lower its
// measure.
INSTANTIATE_TEST_SUITE_P(Boosters, EveryKind,
                         testing::Values(Kind{Speed, Steered, 1, "metres steered in 0.6 s"},
                                         Kind{Freeze, BotChase, -1.5f, "metres a chasing bot covers in 0.6 s"},
                                         Kind{Magneto, Pulled, 1, "metres an object is pulled in 0.6 s"},
                                         Kind{RewardUp, CoinsGathered, 1, "extra coins in 300 objects"},
                                         Kind{Immortal, IsShielded, 1, "shielded"},
                                         Kind{Vampire, Drained, 1, "points drained in 0.6 s"},
                                         Kind{Autoplay, SteeredItself, 1, "metres gone unsteered in 0.6 s"},
                                         Kind{MaxSkin, Steered, 0.1f, "metres steered in 0.6 s"},
                                         Kind{Clone, Clones, 1, "clones"}, Kind{EnemyRadar, Lines, 1, "radar lines"},
                                         Kind{SuperAutoPlay, SteeredItself, 1, "metres gone unsteered in 0.6 s"},
                                         Kind{SuperMagnet, Pulled, 1, "metres an object is pulled in 0.6 s"},
                                         Kind{SuperSpeedUp, Steered, 1, "metres steered in 0.6 s"}),
                         testing::PrintToStringParamName());

TEST(BoosterBar, AShieldedHoleSurvivesALargerBot) {
    Start(Immortal);
    Tap(BarButton().node());
    Bot().FakeLvLUp(3);
    // Run at each check, this puts the bot back on top of the player and lets it eat again. A
    // failure to be eaten is then down to the shield, not to distance.
    const auto isEaten = [] {
        Bot().StartEatEnemies();
        Bot().node().SetPosition(Hole().position());
        return !Match::player->isLive();
    };
    const double start = engine::Time::now();
    // Expected to time out: the player must last until 0.1 seconds before the shield ends. The
    // next wait uses the same bot and must see the player eaten once the shield is down.
    EXPECT_FALSE(harness::RunUntil(isEaten, GetCurrentBoosterCharacteristics(Immortal).activeTime - 0.1f));
    EXPECT_TRUE(harness::RunUntil(isEaten));
    std::printf("Eaten %.2f s after the shield went up\n", engine::Time::now() - start);
}

TEST(BoosterBar, LosingTheLastCloneStartsTheCooldownAndTheLastUseEndsInactive) {
    Start(Clone, 2);
    Tap(BarButton().node());
    RunSeconds(1);
    // The use made one clone, so its loss ends the effect before the time is up. One booster is
    // left in stock, which is why the button cools down and becomes ready again.
    Match::playerClonesController->OnCloneEaten(*All<PlayerClone>().at(0));
    EXPECT_EQ(BarButton().currentState(), State::Cooldown);
    ASSERT_TRUE(harness::RunUntil([] { return BarButton().currentState() == State::Ready; }, 40));

    // This spends the last one, and with an empty stock the button ends inactive. Adding a booster
    // is not enough by itself in this test: the broadcast follows so that the button looks at the
    // count again.
    Tap(BarButton().node());
    ASSERT_TRUE(harness::RunUntil([] { return BarButton().currentState() == State::Inactive; }));
    BoostersController::AddBooster(Clone);
    Messenger::Broadcast(GameEvents::UpdateBoostersCount);
    EXPECT_EQ(BarButton().currentState(), State::Ready);
}

TEST(BoosterBar, ADropDoesNotWakeAButtonThatIsUnavailable) {
    // A minimal kind that reports itself unavailable. The count still goes up and is announced, so
    // availability has to outweigh stock when the button picks its state.
    struct Unavailable final : BoosterKind<Freeze, FreezeBoosterCharacteristics> {
        Unavailable() : BoosterKind(FreezeBoosterCharacteristics()) {}
        void Activate() override {}
        void Deactivate() override {}
        bool IsAvailable() const override { return false; }
    } booster;
    auto& button = BoostersBase::LoadFromResources().boosterButton.Instantiate().Require<ActivateBoosterButton>();
    button.Initialize(booster, {});
    BoostersController::AddBooster(Freeze);
    Messenger::Broadcast(GameEvents::UpdateBoostersCount);
    EXPECT_EQ(button.currentState(), State::Inactive);
}

TEST(SuperBoosters, OneTakesOverFromItsNormalKindAndCountsTowardsItsLimit) {
    Start(Speed);
    // The limit is stored under the normal kind, Speed, although it is the super kind that uses it
    // up.
    App::settingsContainer().maxUseSuperBoosterAmount[Speed] = 1;
    Tap(BarButton().node());
    TakeOffer(SuperSpeedUp);
    EXPECT_EQ(BarButton().currentState(), State::InactiveBySuperBooster);
    // By now the normal Speed would have run out, so fast steering must come from the super kind.
    // The bar button becomes ready again once that has ended.
    RunSeconds(GetCurrentBoosterCharacteristics(Speed).activeTime + 1);
    EXPECT_GT(Steered(), 4);
    ASSERT_TRUE(harness::RunUntil([] { return BarButton().currentState() == State::Ready; }));
    // Null because the taken offer still counts as showing; clearing the flag below brings offers
    // back.
    EXPECT_EQ(Offer(), nullptr);

    // SuperSpeedUp has used its single turn and is passed over, so the other two alternate.
    for (const char* expected : {"MaxSkin", "SuperMagnet", "MaxSkin"}) {
        Match::isShowingSuperBooster = false;
        EXPECT_EQ(Offer()->node().name(), expected);
    }
    Match::isShowingSuperBooster = false;
    // With the flag cleared, the round time is what keeps an offer from being made here.
    Match::roundTime = 71;
    EXPECT_EQ(Offer(), nullptr);
}

TEST(SuperBoosters, WithoutAnAdvertisementAnOfferOnlySaysSo) {
    Start(Speed);
    // A precondition of the test: with a rewarded advertisement loaded, the tap would take another
    // course.
    ASSERT_FALSE(GameADS::IsLoadRewarded());
    ActivateSuperBoosterButton& offer = *Offer();
    harness::RunFrames(2);
    EXPECT_TRUE(offer.node().Find("Inactive")->IsActive());
    Tap(offer.node());
    harness::RunFrames(2);
    // The tap leads to the message alone: time keeps running at normal speed and no booster is
    // added.
    EXPECT_TRUE(App::noInternetMessage);
    EXPECT_EQ(engine::Time::scale(), 1);
    EXPECT_EQ(BoostersController::GetBoostersCount(SuperMagnet), 0);
}

TEST(BoosterEffects, AWhirlPullsAndAFireTrailWaitsForSteering) {
    Start(Speed);
    engine::Template<>("effects/boosters/fire_trail").Instantiate(Hole());
    // The trail is attached to a hole that stands still, so no fire may appear until a finger
    // steers it.
    RunSeconds(1.5f);
    EXPECT_FALSE(engine::World::scene().Find("Fire"));
    Steer(1.5f);
    EXPECT_TRUE(engine::World::scene().Find("Fire"));
    engine::Template<>("effects/boosters/whirl").Instantiate(Hole());
    // Speed is chosen but has not been used, so the pull comes from the whirl.
    EXPECT_GT(Pulled(), 1);
}

TEST(BoosterEffects, TheRewardFountainGoesByItselfWhileTheBoosterRuns) {
    Start(RewardUp);
    Tap(BarButton().node());
    EXPECT_TRUE(Hole().Find("RewardUpEffect"));
    RunSeconds(4);
    // The effect node removes itself within 4 seconds although the booster is still running, so
    // its absence does not mean the booster has ended.
    EXPECT_TRUE(RewardUpBooster::isActive);
    EXPECT_FALSE(Hole().Find("RewardUpEffect"));
}

TEST(LegacyBoosters, TheKillerButtonSpendsOneAtATimeAndTheOlderOfferLeaves) {
    Start(Killer, 2);
    const engine::Node& killer = engine::Template<>("boosters/killer_button").Instantiate(*Match::mainCanvas);
    const engine::Ref<engine::Node> offer = engine::Template<>("boosters/older_offer").Instantiate(*Match::mainCanvas);
    harness::RunFrames(2);
    // No frame runs between the two taps. Only one of them may spend a booster, leaving 2 - 1 = 1.
    Tap(killer);
    Tap(killer);
    EXPECT_EQ(BoostersController::GetBoostersCount(Killer), 1);
    // The reference turns false once the node is destroyed, so it can be tested safely after the
    // offer has left.
    EXPECT_TRUE(harness::RunUntil([&] { return !offer; }, 31));
}

TEST(BoosterEffects, MarksAndIceGoWithTheirCause) {
    Start(Vampire);
    Tap(BarButton().node());
    // The probe leaves the bot beside the player, where the mark must show. Parking then takes the
    // bot out of reach, and the mark has to go with it.
    ASSERT_GT(Drained(), 0);
    EXPECT_TRUE(Bot().node().Find("VampireEffect"));
    Park();
    harness::RunFrames(2);
    EXPECT_FALSE(Bot().node().Find("VampireEffect"));

    // Who carries the frost decides the outcome: on a bot it freezes nobody, while on the player
    // it puts ice on the bot. Ending the freeze must remove that ice within two frames.
    engine::Template<>("effects/boosters/frost").Instantiate(Bot().node());
    RunSeconds(1.2f);
    EXPECT_FALSE(FreezeBooster::isActive);
    engine::Template<>("effects/boosters/frost").Instantiate(Hole());
    RunSeconds(1.2f);
    EXPECT_TRUE(Bot().node().Find("FreezeEffect"));
    FreezeBooster::ForceSetIsActive(false);
    harness::RunFrames(2);
    EXPECT_FALSE(Bot().node().Find("FreezeEffect"));
}

}  // namespace
}  // namespace nebrix
