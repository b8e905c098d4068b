/*
 * Runs a booster's tile in the pre-level popup: choosing the kind, buying one for soft money and
 * trying one for free. The components find each other through the node tree, and they take their
 * kind from the tile's BoosterFace. Buying and trying first see to the stock and then hand over to
 * ChooseBoosterButton, which chooses a kind only while some of it is in stock. Tiles hear of each
 * other's changes through Messenger, where UpdateBoostersStatus makes a listening tile drop an
 * empty kind and redraw.
 */
#include "game/boosters/ui/booster_view.h"

#include "engine/tween/motions.h"
#include "game/boosters/boosters_controller.h"
#include "game/boosters/ui/booster_face.h"
#include "game/core/audio/audio_system.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/economy/currencies/money.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

// Needs a BoosterFace above the node. The kind is set there alone, so the parts of one tile cannot
// disagree about it.
BoosterType TypeOfTile(const engine::Node& within) {
    return engine::Ref(within.GetInParents<BoosterFace>())->boosterType();
}

/// Set once a kind was bought or tried from its tile.
std::string TriedKey(BoosterType type) {
    // The enumerator's name is part of a stored key: Speed gives "IsFirstSpeed". Renaming an
    // enumerator would lose the mark and offer the trial again.
    return "IsFirst" + engine::EnumName(type);
}

/// A tap on the tile takes the kind into the match, or out of it.
class ChooseBoosterButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Operation("DoChooseBooster", this, &ChooseBoosterButton::DoChooseBooster);
    }

    /// After a purchase.
    void DoChooseBoosterBuy() {
        // The new booster must already be in stock here, or the tile only pulses its buy button.
        if (stock() <= 0) return PulseBuyButton();
        ChooseUnlessChosen();
        Announce();
    }

    /// After a free trial. Every tile refreshes, since a fourth choice drops the first.
    void DoBuyBooster() {
        ChooseUnlessChosen();
        Messenger::Broadcast(GameEvents::UpdateBoostersStatus);
    }

private:
    void OnEnable() override { UpdateStatus(); }
    void OnStart() override {
        Messenger::AddListener(GameEvents::UpdateBoostersStatus, this, &ChooseBoosterButton::UpdateStatus);
    }

    BoosterType type() const { return TypeOfTile(node()); }
    int stock() const { return BoostersController::GetBoostersCount(type()); }

    // Unlike DoChooseBooster, this never takes a kind out. Buying a second booster of a chosen
    // kind, from stock 1 to 2, leaves it chosen.
    void ChooseUnlessChosen() {
        if (stock() > 0 && !IsBoosterChosen(type())) BoostersController::ChooseBooster(type());
    }

    void UpdateStatus() {
        // A kind whose stock has run out may not stay chosen, so it is dropped before the tile is
        // drawn.
        if (stock() == 0) BoostersController::UnChooseBooster(type());
        node().Require<BoosterView>().UpdateState();
    }

    // A locked kind ignores the tap. An empty one is not chosen either, but points the player to
    // the buy button.
    void DoChooseBooster() {
        if (!BoostersController::IsBoosterOpened(type())) return;
        if (stock() <= 0) return PulseBuyButton();
        if (IsBoosterChosen(type())) {
            BoostersController::UnChooseBooster(type());
        } else {
            BoostersController::ChooseBooster(type());
        }
        Announce();
    }

    /// Every tile refreshes, since a fourth choice drops the first.
    static void Announce() {
        AudioSystem::Play(AudioSystem::ui().selectBooster);
        Messenger::Broadcast(GameEvents::UpdateBoostersStatus);
    }

    void PulseBuyButton() {
        engine::Node* button = node().Find("BuyButton");
        // A tap during a pulse is ignored, so pulses do not stack.
        if (!button || engine::Tween::IsAnimating(*button)) return;
        // The second yoyo loop plays the first one backwards, which returns the button to its
        // starting scale.
        ScaleTo(*button, 1.1f, 0.2f).Ease(engine::Ease::InExpo).Loops(2, engine::LoopType::Yoyo).Unscaled();
    }
};

/// Sells one booster of its tile's kind, at the price that it had when the tile was made.
class BuyBooster final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("priceText", _priceText);
        fields.Operation("DoBuyBooster", this, &BuyBooster::DoBuyBooster);
        fields.Operation("UpdatePrice", this, &BuyBooster::UpdatePrice);
    }

    /// Gives one for free to a player who has none.
    void TryBooster() {
        // The mark is stored even when the player has stock and gets nothing, so the trial is used
        // up either way.
        MarkAsTried();
        if (BoostersController::GetBoostersCount(type()) == 0) BoostersController::AddBooster(type());
        Messenger::Broadcast(GameEvents::UpdatePrice);
        // Comes after the booster is added, because choosing requires stock.
        toggle().DoBuyBooster();
    }

private:
    void OnCreate() override {
        _price = BoostersController::GetBoosterPrice(type());
        _priceText->SetText(std::to_string(_price));
        // A change of balance alters only whether the price looks affordable. The price itself is
        // read once, above.
        Money::softMoney().onUpdateCount.Connect(this, [this](int) { UpdatePrice(); });
        UpdatePrice();
    }

    void OnStart() override {
        // The listener is the tile's BoosterView and not this button, so a change of count redraws
        // the whole tile.
        Messenger::AddListener(GameEvents::UpdateBoostersCount, node().GetInParents<BoosterView>(),
                               &BoosterView::UpdateState);
    }

    BoosterType type() const { return TypeOfTile(node()); }
    ChooseBoosterButton& toggle() const { return *node().GetInParents<ChooseBoosterButton>(); }
    void MarkAsTried() const { platform::Prefs().SetInt(TriedKey(type()), 1); }

    void UpdatePrice() {
        Extentions::SetAsPurchasable(*_priceText, node().Require<engine::Image>(), _price,
                                     _priceText->color().WithAlpha(1));
    }

    void DoBuyBooster() {
        // With too little money nothing is added or spent, and only the bounce event goes out.
        if (!Money::softMoney().IsHave(_price)) return Messenger::Broadcast(GameEvents::BounceZints);
        BaseAnalyticsController::SendCustom("BoostersInfo", {{"Buy", engine::EnumName(type())}});
        // The stock must grow before the broadcasts and the toggle below: UpdateStatus would
        // unchoose a kind with zero stock, and DoChooseBoosterBuy would pulse the button instead
        // of choosing.
        BoostersController::AddBooster(type());
        Money::softMoney().Spend(_price);
        Money::softMoney().UpdateViews();
        Messenger::Broadcast(GameEvents::UpdatePrice);
        Messenger::Broadcast(GameEvents::UpdateBoostersStatus);
        Messenger::Broadcast(GameEvents::UpdateBoostersCount);
        toggle().DoChooseBoosterBuy();
        // A purchase also ends the free trial of this kind.
        MarkAsTried();
        AudioSystem::Play(AudioSystem::ui().buyBooster);
    }

    engine::Ref<engine::Label> _priceText;
    platform::ObscuredInt _price = 0;
};

/// The button of a free trial, offered once for each kind that is open.
class TryBooster final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Operation("DoTryBooster", this, &TryBooster::DoTryBooster);
    }

private:
    // The button decides about itself whenever it is enabled: it stays only for an open kind that
    // has no stored mark.
    void OnEnable() override {
        const BoosterType type = TypeOfTile(node());
        const bool isOffered = BoostersController::IsBoosterOpened(type) && !platform::Prefs().HasKey(TriedKey(type));
        node().SetActive(isOffered);
    }

    void DoTryBooster() {
        AudioSystem::Play(AudioSystem::ui().buyLocation);
        Messenger::Broadcast(GameEvents::CloseInfoForm);
        // Goes up to the tile and down again, since the buying component need not be above this
        // button.
        engine::Ref(node().GetInParents<BoosterView>()->node().GetInChildren<BuyBooster>())->TryBooster();
    }
};

}  // namespace

ENGINE_COMPONENT(BoosterView);
ENGINE_COMPONENT(ChooseBoosterButton);
ENGINE_COMPONENT(BuyBooster);
ENGINE_COMPONENT(TryBooster);

void BoosterView::UpdateState() {
    auto& face = node().Require<BoosterFace>();
    face.Refresh(IsBoosterChosen(face.boosterType()));
}

}  // namespace nebrix
