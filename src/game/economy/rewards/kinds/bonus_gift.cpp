#include "game/economy/rewards/kinds/bonus_gift.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/economy/rewards/bonus_extension.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/economy/rewards/kinds/bonus_add_booster.h"
#include "game/economy/rewards/kinds/currency_bonuses.h"
#include "game/economy/rewards/reward_link.h"
#include "game/match/difficulty/game_difficulty.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

/// A piece of a pack as the player is shown it and granted it: boosters grow with the difficulty's reward multiplier,
/// coins with every skin opened and then with that multiplier, gems not at all. Only these are kept this way, which is
/// all that packs hold.
std::optional<RewardLink> Promised(const BaseBonus& piece) {
    const float multiplier = GameDifficulty::GetCurrentGlobalParameters().rewardsMultiplier;
    if (const auto* booster = dynamic_cast<const BonusAddBooster*>(&piece)) {
        return RewardLink{engine::EnumName(booster->designedType()),
                          BonusExtension::ScaleBoosters(booster->amount(), multiplier)};
    }
    if (const auto* coins = dynamic_cast<const BonusAddZints*>(&piece)) {
        const int grown = BonusExtension::GetNewBonusValue(coins->amount(), BonusExtension::AdditionalSkinsOpened());
        return RewardLink{"coins", BonusExtension::ScaleCoins(grown, multiplier)};
    }
    if (const auto* gems = dynamic_cast<const BonusAddHardMoney*>(&piece)) {
        return RewardLink{"gems", gems->GetShowedAmount()};
    }
    return std::nullopt;
}

// The pieces of packs that are still to be claimed after the first, as the player is shown them: "650 coins;2
// Magneto". Each claim books its own piece in the frame's save, so a game that ends between a pack's popups shows the
// rest at the next start, at the same amounts.
constexpr std::string_view kUnclaimedPieces = "UnclaimedPackPiecesAsShown";
// Where older saves kept them, at their base amounts.
constexpr std::string_view kUnclaimedBasePieces = "UnclaimedPackPieces";

/// The links of a stored list that are coins, gems or boosters; the rest is dropped.
std::vector<RewardLink> ParsePieces(std::string_view key) {
    std::vector<RewardLink> links;
    for (const std::string& text : engine::Split(platform::Prefs().GetString(key), ';')) {
        const std::optional<RewardLink> link = RewardLink::Parse(text);
        if (link && (link->name == "coins" || link->name == "gems" || link->booster())) links.push_back(*link);
    }
    return links;
}

/// Base amounts of an older save are scaled as a pack scales them, as that save's game would have shown them.
std::vector<RewardLink> LoadUnclaimed() {
    std::vector<RewardLink> links = ParsePieces(kUnclaimedPieces);
    for (const RewardLink& base : ParsePieces(kUnclaimedBasePieces)) {
        if (std::optional<RewardLink> link = Promised(base.ToTemplate().prototype())) links.push_back(*link);
    }
    return links;
}

void SaveUnclaimed(const std::vector<RewardLink>& links) {
    std::vector<std::string> texts;
    texts.reserve(links.size());
    for (const RewardLink& link : links) texts.push_back(fmt::format("{} {}", link.count, link.name));
    platform::Prefs().DeleteKey(kUnclaimedBasePieces);
    if (texts.empty()) {
        platform::Prefs().DeleteKey(kUnclaimedPieces);
    } else {
        platform::Prefs().SetString(kUnclaimedPieces, fmt::format("{}", fmt::join(texts, ";")));
    }
}

using Pieces = std::vector<RewardLink>;

void NoteUnclaimed(const Pieces& pieces, size_t from) {
    std::vector<RewardLink> links = LoadUnclaimed();
    links.insert(links.end(), pieces.begin() + static_cast<std::ptrdiff_t>(from), pieces.end());
    SaveUnclaimed(links);
}

void ForgetUnclaimed(const RewardLink& piece) {
    std::vector<RewardLink> links = LoadUnclaimed();
    const auto found = std::ranges::find(links, piece);
    if (found == links.end()) return;
    links.erase(found);
    SaveUnclaimed(links);
}

/// Shows pieces[index], and the next once it is claimed. The first claim of a pack not yet noted notes the rest as
/// unclaimed; every later claim forgets its own piece.
BonusPopup* ShowFrom(Pieces pieces, size_t index, bool isNoted) {
    if (index >= pieces.size()) return nullptr;
    BonusPopup* popup = pieces[index].ToTemplate().prototype().ShowBonusPopup(true);
    if (!popup) return nullptr;
    popup->AddOnClaimCallback([pieces, index, isNoted] {
        isNoted ? ForgetUnclaimed(pieces[index]) : NoteUnclaimed(pieces, index + 1);
        ShowFrom(pieces, index + 1, true);
    });
    return popup;
}

}  // namespace

ENGINE_COMPONENT(BonusGift);

void BonusGift::Describe(engine::Fields& fields) {
    BaseBonus::Describe(fields);
    fields.Required("type", _type);
    fields.Optional("bonuses", _bonuses);
}

void BonusGift::GetBonus() {
    AdjustAmountToSkinsOpened();
    for (const engine::Ref<BaseBonus>& bonus : _bonuses) bonus->GetBonus();
}

void BonusGift::AdjustAmountToSkinsOpened() {
    if (std::exchange(_isAdjusted, true)) return;
    for (const engine::Ref<BaseBonus>& bonus : _bonuses) {
        if (!dynamic_cast<BonusAddBooster*>(bonus.get())) bonus->AdjustAmountToSkinsOpened();
    }
}

BonusPopup* BonusGift::ShowBonusPopup(const Adjust&, bool) const {
    Pieces pieces;
    for (const engine::Ref<BaseBonus>& bonus : _bonuses) {
        if (std::optional<RewardLink> link = Promised(*bonus)) {
            pieces.push_back(*link);
        } else {
            engine::Log::Error("A pack holds a reward that it cannot keep: {}", bonus->node().name());
        }
    }
    return ShowFrom(std::move(pieces), 0, false);
}

void BonusGift::AddUnclaimed(const std::vector<RewardLink>& rewards) {
    if (!rewards.empty()) NoteUnclaimed(rewards, 0);
}

void BonusGift::ShowUnclaimed() {
    // A pack that still shows its popups has them noted too.
    if (engine::World::Find<BonusPopup>()) return;
    ShowFrom(LoadUnclaimed(), 0, true);
}

}  // namespace nebrix
