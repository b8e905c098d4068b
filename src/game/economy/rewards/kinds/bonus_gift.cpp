#include "game/economy/rewards/kinds/bonus_gift.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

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

void AdjustForPack(BaseBonus& copy) {
    const float multiplier = GameDifficulty::GetCurrentGlobalParameters().rewardsMultiplier;
    if (auto* boosters = dynamic_cast<BonusAddBooster*>(&copy)) {
        boosters->SetAdjustedCount(BonusExtension::ScaleBoosters(boosters->amount(), multiplier));
        return;
    }
    copy.AdjustAmountToSkinsOpened();
    if (auto* coins = dynamic_cast<BonusAddZints*>(&copy)) {
        coins->SetAdjustedCount(BonusExtension::ScaleCoins(coins->GetShowedAmount(), multiplier));
    }
}

// The pieces of packs that are still to be claimed after the first, as "500 coins;2 Magneto". Each claim books its
// own piece in the frame's save, so a game that ends between a pack's popups shows the rest at the next start.
constexpr std::string_view kUnclaimedPieces = "UnclaimedPackPieces";

/// Only coins, gems and boosters are kept this way, which is all that packs hold.
std::optional<RewardLink> LinkOf(const BaseBonus& piece) {
    if (const auto* booster = dynamic_cast<const BonusAddBooster*>(&piece)) {
        return RewardLink{engine::EnumName(booster->designedType()), booster->amount()};
    }
    if (const auto* coins = dynamic_cast<const BonusAddZints*>(&piece)) return RewardLink{"coins", coins->amount()};
    if (const auto* gems = dynamic_cast<const BonusAddHardMoney*>(&piece)) return RewardLink{"gems", gems->amount()};
    return std::nullopt;
}

/// What the store holds in a form that LinkOf gives; the rest is dropped.
std::vector<RewardLink> LoadUnclaimed() {
    std::vector<RewardLink> links;
    for (const std::string& text : engine::Split(platform::Prefs().GetString(kUnclaimedPieces), ';')) {
        const std::optional<RewardLink> link = RewardLink::Parse(text);
        if (link && (link->name == "coins" || link->name == "gems" || link->booster())) links.push_back(*link);
    }
    return links;
}

void SaveUnclaimed(const std::vector<RewardLink>& links) {
    std::vector<std::string> texts;
    texts.reserve(links.size());
    for (const RewardLink& link : links) texts.push_back(fmt::format("{} {}", link.count, link.name));
    if (texts.empty()) {
        platform::Prefs().DeleteKey(kUnclaimedPieces);
    } else {
        platform::Prefs().SetString(kUnclaimedPieces, fmt::format("{}", fmt::join(texts, ";")));
    }
}

/// Weak, as the pack that holds them may go while its popups show.
using Pieces = std::vector<engine::Ref<const BaseBonus>>;

void NoteUnclaimed(const Pieces& pieces, size_t from) {
    std::vector<RewardLink> links = LoadUnclaimed();
    for (size_t index = from; index < pieces.size(); ++index) {
        if (std::optional<RewardLink> link = LinkOf(*pieces[index])) links.push_back(*link);
    }
    SaveUnclaimed(links);
}

void ForgetUnclaimed(const BaseBonus& piece) {
    std::vector<RewardLink> links = LoadUnclaimed();
    const auto found = std::ranges::find(links, LinkOf(piece));
    if (found == links.end()) return;
    links.erase(found);
    SaveUnclaimed(links);
}

/// Shows pieces[index], and the next once it is claimed. The first claim of a pack not yet noted notes the rest as
/// unclaimed; every later claim forgets its own piece.
BonusPopup* ShowFrom(Pieces pieces, size_t index, bool isNoted) {
    if (index >= pieces.size()) return nullptr;
    BonusPopup* popup = pieces[index]->ShowBonusPopup(AdjustForPack, true);
    if (!popup) return nullptr;
    popup->AddOnClaimCallback([pieces, index, isNoted] {
        isNoted ? ForgetUnclaimed(*pieces[index]) : NoteUnclaimed(pieces, index + 1);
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
    return ShowFrom(Pieces(_bonuses.begin(), _bonuses.end()), 0, false);
}

void BonusGift::ShowUnclaimed() {
    // A pack that still shows its popups has them noted too.
    if (engine::World::Find<BonusPopup>()) return;
    Pieces pieces;
    for (const RewardLink& link : LoadUnclaimed()) pieces.emplace_back(link.ToTemplate().prototype());
    ShowFrom(std::move(pieces), 0, true);
}

}  // namespace nebrix
