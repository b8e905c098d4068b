#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/boosters/booster_type.h"

namespace nebrix {

/// What one purchase from the store gave, as it gave it: a refund takes back this and nothing more. The content is
/// named by its product in the catalogue (a location, a skin, freedom from advertisements, unlimited energy, the VIP
/// package), and only what the purchase itself opened is listed.
struct PurchaseGrant {
    int gems = 0;
    int coins = 0;
    std::vector<std::string> content;
    std::vector<std::pair<BoosterType, int>> boosters;
    /// The kinds of booster that were locked until the purchase opened them.
    std::vector<BoosterType> unlocked;
    /// The energy maximum that the purchase replaced.
    std::optional<int> maxEnergyBefore;
    /// The levels that it raised skins by that the player had already, by product: those stay, and go back down.
    std::vector<std::pair<std::string, int>> skinLevels;

    bool operator==(const PurchaseGrant&) const = default;
    std::string ToText() const;
    static std::optional<PurchaseGrant> Parse(std::string_view text);

    /// While a purchase is granted, what its handlers give is noted here; nothing is noted outside one.
    static void NoteGems(int amount);
    static void NoteCoins(int amount);
    static void NoteContent(const std::string& product);
    static void NoteBoosters(BoosterType type, int count);
    static void NoteUnlocked(BoosterType type);
    static void NoteMaxEnergyBefore(int maximum);
    static void NoteSkinLevels(const std::string& product, int levels);
};

/// The grants of every purchase that the store could still take back, by product id, in the preferences.
class PurchaseLedger {
public:
    /// Notes what `grant` gives while it runs, and books what it gave under the product. Inside another
    /// purchase, what it gives is that purchase's.
    static bool Record(const std::string& productId, const std::function<bool()>& grant);
    /// Adds what `grant` gives to the latest purchase of the product, as a purchase that goes on giving does; nothing
    /// is booked when there is none.
    static void AddToLatest(const std::string& productId, const std::function<void()>& grant);
    /// The latest purchase of the product not yet taken back, which leaves the ledger.
    static std::optional<PurchaseGrant> TakeLast(const std::string& productId);
    /// Every purchase of the product not yet taken back, the oldest first.
    static std::vector<PurchaseGrant> Load(const std::string& productId);
};

}  // namespace nebrix
