/*
 * Drives timed game events through their menu, their saved preferences and real matches. The menu
 * tests grant events, move the clock with Pass and then read the state back from EventModesPrefs.
 * The stage tests change progress and ask the rest of the game whether it sees the change. The
 * match tests go through StartEventMatch, which needs a running match before it can switch to the
 * event's own mode. Clock, preferences and LocalInformation are shared state, so the order of
 * steps within a test matters.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/events/event_family.h"
#include "game/events/event_modes_container.h"
#include "game/events/event_modes_prefs.h"
#include "game/events/event_modes_ui.h"
#include "game/events/oddity/oddity_event_prefs.h"
#include "game/events/stages/stage_event_handler.h"
#include "game/events/stages/stage_event_parameters.h"
#include "game/events/time_race/time_increasing_event_timer_ui.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "support/harness.h"
#include "support/match.h"

namespace nebrix {
namespace {

using engine::Clock;
using engine::TimeSpan;
using platform::Prefs;
using enum GameModeTypes;

const BaseEventModeParameters& Event(GameModeTypes event) {
    return EventModesContainer::LoadFromResources().GetParameters(event);
}

// The cast is to a reference, so asking for an event that has no stages throws std::bad_cast
// instead of returning null.
StageProgress& Progress(GameModeTypes event) {
    return dynamic_cast<const StageEventParameters&>(Event(event)).progress();
}

bool IsRunning(GameModeTypes event) {
    return EventModesPrefs::LoadEventState(event) != GameEventState::Disabled;
}

// The two frames let the spawned components start before a test calls the menu.
EventModesUI& OpenMenu() {
    engine::Node& menu = harness::Spawn(R"(
        Canvas: {}
        UIOverlaysController: {}
        EventModesUI: {buttonPlaces: [.], popUpParent: .})");
    harness::RunFrames(2);
    return menu.Require<EventModesUI>();
}

// Moving the clock alone changes nothing on screen or in the preferences; the half second of
// frames afterwards gives the running game a chance to notice that time has passed.
void Pass(TimeSpan time) {
    Clock::Set(Clock::Now() + time);
    harness::RunSeconds(0.5f);
}

// The modulo also compares the last entry with the first, because the order is played as a loop:
// with 4 entries, index 3 is checked against index 0.
TEST(Events, NoFamilyFollowsItselfAndEveryVariantIsFiledUnderItsOwnMode) {
    const auto& order = EventModesContainer::LoadFromResources().order;
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_NE(FamilyOf(order[i]), FamilyOf(order[(i + 1) % order.size()]));
        EXPECT_EQ(Event(order[i]).eventType, order[i]);
    }
}

TEST(Events, ASecondGrantExtendsTheCountdownOfItsOwnVariant) {
    EventModesUI& menu = OpenMenu();
    const TimeSpan duration = Event(EventZintsTown).durationTime.timeSpan();
    menu.StartZintsEvent(ZintsEventType::Castle);
    menu.StartZintsEvent(ZintsEventType::Town);
    menu.StartZintsEvent(ZintsEventType::Town);

    // Castle was granted once and Town twice. After one duration Castle is over while Town lives
    // on its second grant; after two durations Town is over as well, and its bonus time is back to
    // zero so that it cannot lengthen a later run.
    Pass(duration);
    EXPECT_FALSE(IsRunning(EventZintsCastle));
    EXPECT_TRUE(IsRunning(EventZintsTown));
    Pass(duration);
    EXPECT_FALSE(IsRunning(EventZintsTown));
    EXPECT_EQ(EventModesPrefs::LoadBonusTime(EventZintsTown), TimeSpan());
}

TEST(Events, AnOddityRewardExtendsTheVariantThatRunsAndKeepsItsProgress) {
    EventModesUI& menu = OpenMenu();
    ASSERT_TRUE(IsRunning(EventOddityFarm));
    // Winning a stage leaves a mark on Farm's progress. If the reward below restarted the event,
    // status 0 would no longer be Available.
    Progress(EventOddityFarm).WinStage();

    // Paris is asked for while Farm is running. The grant goes to Farm as one full duration of
    // bonus time, and Paris does not start.
    menu.StartOddityEvent(OddityEventType::Paris, false);
    EXPECT_FALSE(IsRunning(EventOddityParis));
    EXPECT_EQ(EventModesPrefs::LoadBonusTime(EventOddityFarm), Event(EventOddityFarm).durationTime.timeSpan());
    EXPECT_EQ(Progress(EventOddityFarm).status(0), StageStatus::Available);
}

TEST(Events, AnEventWithAnUnreadableStartStillEnds) {
    EventModesPrefs::StartEvent(EventZintsTown);
    // Replaces the start time that StartEvent has just saved with text that is no date.
    Prefs().SetString("EventStartTime_Nebrix.GameModes.EventModes.GoldenFever.ZintsGameModeHandler_1", "soon");
    const engine::DateTime end = Event(EventZintsTown).endTime();
    Pass(TimeSpan::FromHours(1));
    // The end has to stay put while the clock moves on by an hour. A start that fell back to the
    // current time at each read would push the end ahead forever.
    EXPECT_EQ(Event(EventZintsTown).endTime(), end);
}

TEST(Events, TheNoticesKnowATimeRaceAndItsBonusTime) {
    const auto& order = EventModesContainer::LoadFromResources().order;
    const GameModeTypes race = EventTimeIncreasingCandy;
    // The loop position is saved as an index into the order, so the race has to be present there;
    // otherwise find would yield the size of the list.
    EventModesPrefs::SaveLoopPosition(static_cast<int>(std::ranges::find(order, race) - order.begin()));
    EventModesPrefs::StartEvent(race);
    EventModesPrefs::StartEventCooldown(race);
    EventModesPrefs::SaveBonusTime(race, TimeSpan::FromHours(5));

    // The five bonus hours lengthen the event itself, while the cooldown checked next is measured
    // without them.
    EXPECT_EQ(EventsExtension::GetEventEndDateTime() - Clock::Now(),
              Event(race).durationTime.timeSpan() + TimeSpan::FromHours(5));
    EXPECT_EQ(EventsExtension::GetEventCooldownEndDateTime() - Clock::Now(), Event(race).cooldownTime.timeSpan());
}

// Two of three wins do not finish the event, the third does. Claiming is separate: with the gift
// taken but stage 2 still unclaimed, not all rewards count as claimed.
TEST(Oddity, IsDoneWithItsLastWinAndFullyClaimedWithItsLastClaim) {
    OddityEventPrefs progress;
    for (int stage = 0; stage < 2; ++stage) {
        progress.WinStage();
        progress.ClaimStage(stage, StageProgress::ClaimedOn::PopUp);
    }
    EXPECT_FALSE(EventsExtension::IsCurrentEventDone());
    progress.WinStage();
    EXPECT_TRUE(EventsExtension::IsCurrentEventDone());

    progress.ClaimGift();
    EXPECT_FALSE(progress.IsClaimedAllRewards());
    progress.ClaimStage(2, StageProgress::ClaimedOn::ResultScreen);
    EXPECT_TRUE(progress.IsClaimedAllRewards());
}

// One bad part discards the whole text: in the second and third cases STATUS_0 holds 2, which
// means Claimed in the first case, yet the stage reads as Closed.
TEST(Oddity, ReadsOnlyATextWithThreeStatuses) {
    const std::pair<const char*, StageStatus> cases[] = {
        {"<STAGES LENGHT='3'>\n <STATUS_0>2</STATUS_0> <STATUS_1>1</STATUS_1> <STATUS_2>0</STATUS_2></STAGES>",
         StageStatus::Claimed},
        {"<STAGES LENGHT='1'><STATUS_0>2</STATUS_0></STAGES>", StageStatus::Closed},
        {"<STAGES LENGHT='3'><STATUS_0>2</STATUS_0><STATUS_1>x</STATUS_1></STAGES>", StageStatus::Closed},
        {"<STAGES", StageStatus::Closed},
    };
    for (const auto& [text, first] : cases) {
        Prefs().SetString("OddityEventStagesStatus", text);
        // A new object is built for each case after the text is stored, so that it reads that text
        // and not an earlier state.
        EXPECT_EQ(OddityEventPrefs().status(0), first) << text;
    }
}

void StartEventMatch(GameModeTypes event) {
    harness::StartMatch(Unlimited, harness::Goal::OutOfReach);
    const BaseEventModeParameters& parameters = Event(event);
    StartGame::StartEventMode(parameters.locationData(), event, BuildIndex(parameters.sceneId));
    harness::TapToPlay();
}

TEST(Hunt, TheFirstEndThatRunsDecides) {
    StartEventMatch(EventEnemiesHuntMilitary);
    const BaseEventModeParameters& hunt = Event(EventEnemiesHuntMilitary);

    const auto mode = std::dynamic_pointer_cast<StageEventHandler>(CurrentMode());
    PlayerControl& player = *LocalInformation::player;
    // The loss comes first. The kills that reach the stage goal half a second later, and the
    // forced completion after that, must neither replace the lost screen nor advance the stage.
    mode->OnEnemyEatPlayer(*LocalInformation::enemies.back(), player);
    harness::RunSeconds(0.5f);
    for (int kill = 0; kill < dynamic_cast<const StageEventParameters&>(hunt).stage(0).goal; ++kill)
        mode->OnPlayerEatEnemy(player, *LocalInformation::enemies.at(kill));
    harness::RunSeconds(3);
    mode->ForceCompleteStage();

    EXPECT_TRUE(LocalInformation::gameOver->Find("Lost")->IsActive());
    EXPECT_EQ(Progress(EventEnemiesHuntMilitary).currentStage(), 0);
}

TEST(TimeRace, AddedTimeTakesTheLowTimeWarningBack) {
    StartEventMatch(EventTimeIncreasingMilitary);
    auto& timer = *engine::World::Find<TimeIncreasingEventTimerUI>();
    const auto& label = timer.node().Find("Text")->Require<engine::Label>();
    // The normal colour has to be read before the warning begins, as it is the reference for both
    // later checks.
    const engine::Color normal = label.color();
    const auto isWarning = [&] {
        const bool isLooping = std::ranges::any_of(engine::World::FindAll<engine::AudioSource>(), [](const auto* it) {
            return it->IsPlaying() && it->clip() == AudioSystem::action().lessTime.audioClip;
        });
        return isLooping && label.color() != normal;
    };

    ASSERT_TRUE(harness::RunUntil(isWarning, 60));
    // Adding as many seconds as the warning threshold itself lifts the remaining time above it,
    // whatever was left when the warning began.
    timer.IncreaseSeconds(ApplicationController::settingsContainer().timeLastToPlaySoundTicks);
    harness::RunSeconds(1.1f);
    EXPECT_FALSE(isWarning());
    EXPECT_EQ(label.color(), normal);
}

}  // namespace
}  // namespace nebrix
