/*
 * Checks how Messenger keeps listeners by event name and what a broadcast does when listeners
 * change under it. Ear counts its calls, and its HearOnce removes itself from inside the call.
 */
#include "game/core/events/messenger.h"

#include "engine/scene/scenes.h"
#include "support/harness.h"

namespace nebrix {
namespace {

constexpr Event<> kPing{"Ping"};

struct Ear : engine::Object {
    void Hear() { ++heard; }
    void HearOnce() {
        Hear();
        Messenger::RemoveListener(kPing, this, &Ear::HearOnce);
    }

    int heard = 0;
};

TEST(Messenger, RemovalTakesOneRegistrationAndTheLastTakesTheName) {
    Ear ear;
    Messenger::AddListener(kPing, &ear, &Ear::Hear);
    Messenger::AddListener(kPing, &ear, &Ear::Hear);
    Messenger::Broadcast(kPing);
    Messenger::RemoveListener(kPing, &ear, &Ear::Hear);
    Messenger::Broadcast(kPing);
    Messenger::RemoveListener(kPing, &ear, &Ear::Hear);
    Messenger::Broadcast(kPing);

    // Two calls, then one, then none. The last broadcast finds no listener, which is no error.
    EXPECT_EQ(ear.heard, 3);
    // With the last registration gone the name is unknown: RemoveListener throws, and
    // TryRemoveListener accepts it.
    EXPECT_THROW(Messenger::RemoveListener(kPing, &ear, &Ear::Hear), Messenger::ListenerException);
    EXPECT_NO_THROW(Messenger::TryRemoveListener(kPing, &ear, &Ear::Hear));
}

TEST(Messenger, OneNameHasOneSignature) {
    Ear ear;
    Messenger::AddListener(kPing, &ear, &Ear::Hear);
    // Same name but another signature. Listeners already registered under the name fix its
    // signature, for adding as well as for broadcasting.
    constexpr Event<int> kPingWithNumber{"Ping"};

    EXPECT_THROW(Messenger::AddListener(kPingWithNumber, &ear, [](int) {}), Messenger::ListenerException);
    EXPECT_THROW(Messenger::Broadcast(kPingWithNumber, 1), Messenger::BroadcastException);
}

TEST(Messenger, ABroadcastKeepsItsChainButSkipsTheDead) {
    Ear first, removed;
    auto doomed = std::make_unique<Ear>();
    Messenger::AddListener(kPing, &first, &Ear::HearOnce);
    Messenger::AddListener(kPing, &first, [&] {
        Messenger::TryRemoveListener(kPing, &removed, &Ear::Hear);
        doomed.reset();
    });
    Messenger::AddListener(kPing, &removed, &Ear::Hear);
    Messenger::AddListener(kPing, doomed.get(), [] { FAIL(); });

    // The chain is fixed when the broadcast starts, so removed still hears this one although the
    // second listener has just taken it out. The destroyed listener is passed over without having
    // been unregistered.
    Messenger::Broadcast(kPing);
    // Neither ear is registered now, and the remaining listener repeats its removal and reset
    // without effect.
    Messenger::Broadcast(kPing);

    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(removed.heard, 1);
}

TEST(Messenger, ASceneLoadDropsEveryListener) {
    harness::AddDataFile("scenes/90_Empty", "name: Empty");
    Ear ear;
    Messenger::AddListener(kPing, &ear, &Ear::Hear);
    const auto load = engine::Scenes::Load(90);
    ASSERT_TRUE(harness::RunUntil([&] { return load.IsDone(); }));

    Messenger::Broadcast(kPing);
    EXPECT_EQ(ear.heard, 0);
}

}  // namespace
}  // namespace nebrix
