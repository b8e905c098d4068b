#pragma once

#include <optional>
#include <vector>

#include "game/services/shop/products/buy_handler.h"

namespace nebrix {

/// What locations and skins share: an id, and two keys that record their purchase.
class BuyContentHandler : public BuyHandler {
public:
    void Describe(engine::Fields& fields) override;
    bool IsPurchased() const final;

protected:
    explicit BuyContentHandler(std::string_view keyPattern) : _keyPattern(keyPattern) {}
    void FinishGrant(bool markAsPurchased) const;
    void ForgetPurchase() override;
    std::vector<std::string> OlderContent() const override;

    int _id = 0;

private:
    std::string_view _keyPattern;
    std::string _prefsName;
};

/// Its id is a slot of the story, not a Locations value.
class BuyLocationHandler final : public BuyContentHandler {
public:
    static inline engine::Signal<int> onPurchase;

    BuyLocationHandler() : BuyContentHandler("LocationPurchased{0}") {}
    bool IsOwned() const override;
    void Withdraw() override;
    /// Open by the stars, by its day of the calendar, or given as a reward.
    bool IsEarned() const override;

private:
    bool Grant(bool markAsPurchased) override;
};

class BuySkinHandler final : public BuyContentHandler {
public:
    static inline engine::Signal<int> onPurchase;

    BuySkinHandler() : BuyContentHandler("SkinPurchased{0}") {}
    bool IsOwned() const override;
    void Withdraw() override;
    void TakeBackLevels(int levels) override;
    bool IsEarned() const override;

private:
    bool Grant(bool markAsPurchased) override;
};

class BuyNoADSHandler final : public BuyHandler {
public:
    static inline engine::Signal<> onOnBuyNoADS;
    /// A refund took freedom from advertisements back.
    static inline engine::Signal<> onReturnADS;

    void Describe(engine::Fields& fields) override;
    bool IsPurchased() const override;
    bool IsOwned() const override;
    void Withdraw() override;
    std::vector<std::string> OlderContent() const override;

private:
    bool Grant(bool markAsPurchased) override;
    /// Freedom from advertisements that another purchase still gives stays.
    void ForgetPurchase() override;

    /// The gems that come with it, and those that it turns into for a player who has it already.
    int _hardReward = 0;
    int _hardCompensation = 0;
};

/// Grants other products together, and records only its own purchase.
class BuyPackHandler final : public BuyHandler {
public:
    void Describe(engine::Fields& fields) override;
    void AfterLoad() override;
    bool IsPurchased() const override;
    /// Bought, or the player has everything in it apart from gems and freedom from advertisements.
    bool IsOwned() const override;

    /// As a purchase would be made now: such a pack brings more gems to a player who is already free of them.
    bool IncludesNoAds() const;
    int GemCount() const;
    std::vector<std::string> OlderContent() const override;

private:
    bool Grant(bool markAsPurchased) override;
    void ForgetPurchase() override;

    std::vector<std::string> _handlers;
    std::string _prefsName;
    std::optional<int> _gemsWithNoAds;
    int _gems = 0;
};

}  // namespace nebrix
