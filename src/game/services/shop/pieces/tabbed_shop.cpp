/*
 * Small components for a shop's tabs, rows and cards. ChooseCategory swaps tabs by index and
 * announces the chosen one after a delay. ResortIAPRemote creates cards at a reduced scale and
 * leaves it to Move_IAP_Card, on the cards themselves, to grow them to full size. The others set a
 * node's place, visibility or state from the player's preferences, the advertisement service or
 * the starter offer's saved stage.
 */
#include "engine/base/random.h"
#include "engine/scene/template.h"
#include "engine/tween/motions.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/linear_layout.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/services/ads/game_ads.h"
#include "game/services/shop/offers/time_bonus_timer.h"

// The pieces of a shop laid out in tabs. The shop that ships is one scroll, and uses none of them.
namespace nebrix {
namespace {

using engine::Node;
using engine::Ref;

class IapCategoriesController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("buttons", _buttons);
        fields.Required("categories", _categories);
        fields.Required("active", _active);
        fields.Required("notActive", _notActive);
        fields.Optional("activeColor", _activeColor);
        fields.Optional("notActiveColor", _notActiveColor);
        fields.Required("scroll", _scroll);
        fields.Operation("ChooseCategory", this, &IapCategoriesController::ChooseCategory);
    }

private:
    void OnStart() override { ChooseCategory(0); }

    void ChooseCategory(int index) {
        // _currentCategory is empty until the first choice, and an empty optional equals no index,
        // so choosing 0 on start gets through.
        if (_currentCategory == index) return;
        if (_currentCategory) ShowTab(*_currentCategory, false);
        _currentCategory = index;
        ShowTab(index, true);
        // ShowTab has already looked the index up with at, which throws when it is out of range,
        // so plain indexing is enough here.
        _scroll->SetContent(*_categories[index]);
        StartRoutine(AnnounceResize(index));
    }

    void ShowTab(int index, bool isChosen) {
        _buttons.at(index)->SetSprite(isChosen ? _active : _notActive);
        _buttons[index]->node().child(0).Require<engine::Label>().SetColor(isChosen ? _activeColor : _notActiveColor);
        _categories.at(index)->SetActive(isChosen);
    }

    static engine::Routine AnnounceResize(int index) {
        co_await engine::RealSeconds(0.5f);
        Messenger::Broadcast(GameEvents::IAPResizeContent, index);
    }

    std::vector<Ref<engine::Image>> _buttons;
    std::vector<Ref<Node>> _categories;
    engine::Sprite _active;
    engine::Sprite _notActive;
    engine::Color _activeColor;
    engine::Color _notActiveColor;
    Ref<engine::ScrollView> _scroll;
    std::optional<int> _currentCategory;
};
ENGINE_COMPONENT(IapCategoriesController);

/// A card's entrance into a row.
class Move_IAP_Card final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Optional("isBest", _isBest);
        fields.Optional("sprite", _sprite);
    }

private:
    // Children count from zero, so this is the fourth; a card marked as best must have it.
    static constexpr int kBestMarkChild = 3;

    void OnStart() override {
        if (_isBest) {
            node().Require<engine::Image>().SetSprite(_sprite);
            node().child(kBestMarkChild).SetActive(true);
        }
        if (!node().parent()->Get<engine::LinearLayout>()) return;
        // The random length, 0.1 to 0.3 seconds after a 0.1 second delay, keeps cards created
        // together from moving in step. OutBack overshoots the full size before settling on it.
        engine::ScaleTo(node(), 1, engine::Dice().Range(0.1f, 0.3f)).Delay(0.1f).Ease(engine::Ease::OutBack);
    }

    bool _isBest = false;
    engine::Sprite _sprite;
};
ENGINE_COMPONENT(Move_IAP_Card);

struct IAPSorting {
    std::vector<engine::Template<>> firstLine;
    std::vector<engine::Template<>> secondLine;

    void Describe(engine::Fields& fields) {
        fields.Required("firstLine", firstLine);
        fields.Required("secondLine", secondLine);
    }
};

/// Fills its two children with rows of cards, which then grow by their own entrances.
class ResortIAPRemote final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("sortForm", _sortForm); }

private:
    void OnStart() override {
        // Just the first arrangement is used, and an empty list throws. First-row cards start at
        // 0.8 of their size and second-row ones at 0, where they stay unseen until an entrance
        // scales them up.
        Fill(node().child(0), _sortForm.at(0).firstLine, 0.8f);
        Fill(node().child(1), _sortForm.at(0).secondLine, 0);
    }

    static void Fill(Node& row, const std::vector<engine::Template<>>& cards, float scale) {
        for (const engine::Template<>& source : cards) {
            Node& card = source.Instantiate(row);
            // Set before SetActive, so that the card does not first appear at its template's
            // scale.
            card.SetLocalScale({scale, scale, 1});
            card.SetActive(true);
        }
    }

    std::vector<IAPSorting> _sortForm;
};
ENGINE_COMPONENT(ResortIAPRemote);

/// Moves a card into the place that the no-ads card leaves.
class PortraitChangeIapUnit final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("groupObject", _groupObject);
        fields.Required("iapObject", _iapObject);
        fields.Operation("IsNoAds", this, &PortraitChangeIapUnit::IsNoAds);
    }

private:
    void OnStart() override {
        if (Extentions::IsNoAds()) IsNoAds();
    }

    // Tests nothing, despite its name: it moves the card, either on start or when a bound event
    // calls the operation.
    void IsNoAds() { _iapObject->SetParent(*_groupObject); }

    Ref<Node> _groupObject;
    Ref<Node> _iapObject;
};
ENGINE_COMPONENT(PortraitChangeIapUnit);

class PortraitIapModeActivator final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("landscapeObject", _landscapeObject);
        fields.Required("portraitObject", _portraitObject);
    }

private:
    // Orientation is read on start alone, so a later turn of the screen is not followed here.
    void OnStart() override {
        _portraitObject->SetActive(Extentions::IsPortrait());
        _landscapeObject->SetActive(!Extentions::IsPortrait());
    }

    Ref<Node> _landscapeObject;
    Ref<Node> _portraitObject;
};
ENGINE_COMPONENT(PortraitIapModeActivator);

/// A developer's button that plays a rewarded advertisement for nothing.
class TestIAP final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Operation("ShowReward", this, &TestIAP::ShowReward); }

private:
    // Checked on every update, because an advertisement can finish loading or be used up while the
    // button is on screen.
    void OnUpdate() override { node().Require<engine::Button>().SetInteractable(GameADS::IsLoadRewarded()); }
    void ShowReward() {
        GameADS::TryShowReward([] {});
    }
};
ENGINE_COMPONENT(TestIAP);

/// A mark that shows only between the starter offer's greeting and the start of its countdown.
class TimeBonusAlarm final : public engine::Component {
    // An earlier mark becomes a running countdown here, so OnStart finds one just when a greeting
    // has set it in between.
    void OnCreate() override { TimeBonusTimer::CheckTime(false); }

    void OnStart() override {
        if (!Extentions::IsStartIAPPurchased() && TimeBonusTimer::IsOfferJustShown()) return;
        // The node stays active but gets zero scale and size, and goes last among its siblings.
        node().SetAsLastSibling();
        node().SetLocalScale({});
        engine::RectTransform::Of(node()).SetSizeDelta({});
    }
};
ENGINE_COMPONENT(TimeBonusAlarm);

}  // namespace
}  // namespace nebrix
