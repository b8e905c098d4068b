/*
 * Applies the refunds that the store reports, each id once. Hear queues a new one and starts a
 * routine that waits until no match or scene change is under way; TakeWaiting then passes the
 * queue through Take to BuyHandler::Refund. The last id taken, kept in the preferences, is how
 * repeats are recognised.
 */
#include "game/services/shop/refunds.h"

#include <algorithm>
#include <vector>

#include "engine/host/application.h"
#include "engine/scene/routine.h"
#include "game/core/scenes/scene_transition.h"
#include "game/services/shop/products/buy_handler.h"
#include "platform/preferences.h"
#include "platform/store.h"

namespace nebrix {
namespace {

using platform::Prefs;
using platform::Refund;
using platform::Store;

/// The id of the last refund taken in; the store's ids only grow.
constexpr std::string_view kLastRefundKey = "LastRefundId";

std::vector<Refund>& Waiting() {
    static engine::UntilShutdown<std::vector<Refund>> waiting;
    return waiting.Get();
}

bool IsTaken(const Refund& refund) {
    return refund.id <= Prefs().GetInt(kLastRefundKey);
}

bool IsMenuStanding() {
    return !SceneTransition::IsUnderWay() && !SceneTransition::IsAtMatch();
}

engine::Routine TakeOnceMenuStands() {
    while (!IsMenuStanding()) co_await engine::NextFrame();
    Refunds::TakeWaiting();
}

void Take(const Refund& refund) {
    if (!IsTaken(refund)) {
        BuyHandler::Refund(refund.productId);
        Prefs().SetInt(kLastRefundKey, refund.id);
        // Written out before the store is told, so if the game ends in between, a repeated report
        // is recognised and only acknowledged.
        Prefs().Flush();
    }
    Store::AcknowledgeRefund(refund.id);
}

void Hear(const Refund& refund) {
    if (IsTaken(refund)) return Store::AcknowledgeRefund(refund.id);
    std::vector<Refund>& waiting = Waiting();
    if (std::ranges::any_of(waiting, [&refund](const Refund& each) { return each.id == refund.id; })) return;
    waiting.push_back(refund);
    engine::Runner::Start(TakeOnceMenuStands());
}

}  // namespace

void Refunds::Listen() {
    Store::SetRefundListener(Hear);
}

void Refunds::TakeWaiting() {
    std::vector<Refund>& waiting = Waiting();
    // Ascending order matters: taking 7 before 5 would make IsTaken true for 5, which would then
    // be acknowledged without being applied.
    std::ranges::sort(waiting, {}, &Refund::id);
    // What one takes back may change the scene, which the next waits for.
    while (!waiting.empty() && !SceneTransition::IsUnderWay()) {
        const Refund refund = waiting.front();
        waiting.erase(waiting.begin());
        Take(refund);
    }
    if (!waiting.empty()) engine::Runner::Start(TakeOnceMenuStands());
}

}  // namespace nebrix
