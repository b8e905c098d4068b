#pragma once

#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "game/core/time/timer_utility.h"
#include "platform/obscured_int.h"

namespace nebrix {

/// Lets only the latest flight of icons count a top-bar label up.
class CollectAnimation {
public:
    /// Cancels the running flight's token.
    AsyncCancellation Start();
    /// The running flight goes on without counting.
    void Stop() { _token.Cancel(); }
    bool isCancel() const { return _token.isCancel(); }

private:
    AsyncCancellation _token;
};

/// A count after such a change, which stops at the ends of an int.
int ClampedSum(int count, int64_t amount);

/// A balance that is stored whenever it changes. It knows no prices and has no floor: check before spending.
class Currency {
public:
    /// With the new balance.
    engine::Signal<int> onUpdateCount;

    int count() const { return _count; }
    AsyncCancellation StartCollectAnimation() { return _collectAnimation.Start(); }
    bool isCollectAnimationCancel() const { return _collectAnimation.isCancel(); }

protected:
    Currency(std::string_view key, int defaultCount);

    /// The balance after such a change, which stops at the ends of an int.
    int CountPlus(int64_t amount) const;
    void Publish(int count);

private:
    std::string_view _key;
    platform::ObscuredInt _count;
    CollectAnimation _collectAnimation;
};

/// Coins.
class SoftMoney : public Currency {
public:
    SoftMoney();

    /// Splits an amount over so many flying icons; the first takes the remainder.
    static std::vector<int> CreateZints(int portions, int total);

    bool IsHave(int amount) const { return count() >= amount; }
    void Add(int amount) { SetAmount(CountPlus(amount)); }
    void Spend(int amount);
    void SetAmount(int amount);
    void UpdateViews() { Publish(count()); }
};

/// Gems.
class HardMoney : public Currency {
public:
    HardMoney();

    bool CheckIsHave(int amount) const { return count() >= amount; }
    void Add(int amount) { SetAmount(CountPlus(amount)); }
    void Spend(int amount) { SetAmount(CountPlus(-int64_t{amount})); }
    void SetAmount(int amount);
    void UpdateViews() { SetAmount(count()); }
};

class Money {
public:
    static SoftMoney& softMoney();
    static HardMoney& hardMoney();
};

}  // namespace nebrix
