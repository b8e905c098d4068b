/*
 * Checks that a weak reference notices the end of its object, and that a broadcast survives
 * changes made while it runs. Counters act as listeners, and their totals show which calls reached
 * them. The first listener destroys, removes and adds others, destroys the signal and then throws,
 * yet the remaining listeners must still be served.
 */
#include "engine/base/signal.h"

#include "support/harness.h"

namespace engine {
namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(Ref, KnowsWhetherItWasSetAndWhetherItsObjectStillExists) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = counter.get();
    EXPECT_TRUE(ref);

    counter.reset();
    // Another counter exists by the time of the check, and the old reference must not take it for
    // its own.
    const Counter successorInTheSameSlot;
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.IsSet());
    EXPECT_FALSE(Ref<Counter>().IsSet());
    EXPECT_THROW(ref->Add(1), std::logic_error);
}

TEST(Signal, ListenersMayComeGoAndThrowDuringABroadcast) {
    auto signal = std::make_unique<Signal<int>>();
    auto dying = std::make_unique<Counter>();
    Counter leaving;
    Counter joining;
    signal->ConnectForever([&](int) {
        dying.reset();
        signal->Disconnect(&leaving, &Counter::Subtract);
        signal->Connect(&joining, &Counter::Add);
        signal.reset();
        throw std::runtime_error("boom");
    });
    signal->Connect(dying.get(), [](int) { FAIL() << "outlived its owner"; });
    signal->Connect(&leaving, &Counter::Subtract);
    signal->Connect(&leaving, &Counter::Add);

    harness::ExpectError("boom");
    signal->Emit(3);
    // Subtract was disconnected before its turn but Add was not, so the total is 0 + 3 = 3; had
    // both run it would be 0. A listener connected during a broadcast is not called by it, so
    // joining stays at 0.
    EXPECT_EQ(leaving.total, 3);
    EXPECT_EQ(joining.total, 0);
}

}  // namespace
}  // namespace engine
