/*
 * Sells a pack of boosters from a card that lists the kinds inside. On creation the card settles
 * which pack it offers and fills its rows. While enabled it follows the soft money balance to
 * switch between its affordable and unaffordable looks. A purchase opens the bonus popup, and the
 * money is spent from the popup's claim callback.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_container.h"
#include "game/boosters/boosters_pack_parameters.h"
#include "game/core/containers/booster_packs_alternatives_container.h"
#include "game/economy/currencies/money.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/economy/rewards/kinds/bonus_gift.h"

namespace nebrix {
namespace {

/// One kind on a pack's card. It stays hidden unless the pack holds that kind.
class BoosterPackDescriptionView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("boosterType", _boosterType);
        fields.Required("icon", _icon);
        fields.Required("descriptionText", _descriptionText);
    }

    void Show(const BoostersPackParameters& pack) {
        // This only turns the row on, so rows must start out inactive in the scene. The icon and
        // the count are set either way.
        if (std::ranges::count(pack.GetBoosters(), _boosterType) > 0) node().SetActive(true);
        _icon->SetSprite(BoosterContainer::LoadFromResources(_boosterType).iconColored);
        // The count belongs to the pack and not to the kind: with a count of 3, each row reads
        // "x3".
        _descriptionText->SetText(engine::Format("x{0}", pack.count));
    }

private:
    BoosterType _boosterType{};
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _descriptionText;
};

/// The card that sells a pack, or its best alternative while the pack holds a locked kind.
class BoostersPack final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("parameters", _parameters);
        fields.Required("icon", _icon);
        fields.Required("priceText", _priceText);
        fields.Required("activeState", _activeState);
        fields.Required("inactiveState", _inactiveState);
        fields.Operation("Purchase", this, &BoostersPack::Purchase);
    }

private:
    void OnCreate() override {
        _pack = BoosterPacksAlternativesContainer::LoadFromResources().TruGetAlternativePack(*_parameters);
        // No pack can be offered, so the card hides itself. The other methods use _pack without a
        // check and count on it being set.
        if (!_pack) return node().SetActive(false);
        _icon->SetSprite(_pack->icon);
        // The rows start out hidden, and a search that skips inactive nodes would miss them.
        for (auto* row : node().GetAllInChildren<BoosterPackDescriptionView>(engine::Search::IncludeInactive))
            row->Show(*_pack);
    }

    void OnEnable() override {
        Money::softMoney().onUpdateCount.Connect(this, [this](int) { Refresh(); });
        // Catches up with any change of the balance while the card was disabled and disconnected.
        Refresh();
    }

    void OnDisable() override { Money::softMoney().onUpdateCount.Disconnect(this); }

    bool IsAffordable() const { return Money::softMoney().IsHave(_pack->GetPrice()); }

    void Refresh() {
        _priceText->SetText(std::to_string(_pack->GetPrice()));
        _activeState->SetActive(IsAffordable());
        _inactiveState->SetActive(!IsAffordable());
    }

    /// Paid with the claim of its boosters, in the same frame's writes: a game that ends while they show keeps its
    /// coins.
    void Purchase() {
        // The button can be pressed in the inactive look too, so the balance is checked again
        // here.
        if (!IsAffordable()) return;
        BonusPopup* popup = _pack->GetBonus()->ShowBonusPopup(true);
        // The price is copied into the callback when the popup opens, so the claim spends the
        // amount that was checked above.
        if (popup) popup->AddOnClaimCallback([price = _pack->GetPrice()] { Money::softMoney().Spend(price); });
    }

    engine::Asset<BoostersPackParameters> _parameters;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _priceText;
    engine::Ref<engine::Node> _activeState, _inactiveState;
    // The pack on sale, which may differ from _parameters. It is null until OnCreate.
    const BoostersPackParameters* _pack = nullptr;
};

ENGINE_COMPONENT(BoosterPackDescriptionView);
ENGINE_COMPONENT(BoostersPack);

}  // namespace

}  // namespace nebrix
