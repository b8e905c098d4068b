#include "engine/base/random.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "engine/tween/motions.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/linear_layout.h"

// How the shop lays out and brings in the cards of a section.
namespace nebrix {
namespace {

/// A card that springs to its size as its row comes in. The best offer of its row also takes another look and shows
/// its mark, the card's fourth child.
class Move_IAP_Card final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Optional("isBest", _isBest);
        fields.Optional("sprite", _sprite);
    }

private:
    static constexpr int kBestMark = 3;

    void OnStart() override { StartRoutine(MoveIn()); }

    engine::Routine MoveIn() {
        if (_isBest) {
            node().Require<engine::Image>().SetSprite(_sprite);
            node().child(kBestMark).SetActive(true);
        }
        co_await engine::EndOfFrame();
        const auto* row = node().parent()->Get<engine::LinearLayout>();
        if (!row || row->settings().axis != engine::Axis::Horizontal) co_return;
        const float seconds = engine::Looks().Range(0.1f, 0.3f);
        engine::ScaleTo(node(), 1, seconds).Delay(0.1f).Ease(engine::Ease::OutBack).Unscaled();
    }

    bool _isBest = false;
    engine::Sprite _sprite;
};
ENGINE_COMPONENT(Move_IAP_Card);

/// The cards of two rows, as the design lays them out.
struct IAPSorting {
    std::vector<engine::Template<>> firstLine;
    std::vector<engine::Template<>> secondLine;

    void Describe(engine::Fields& fields) {
        fields.Required("firstLine", firstLine);
        fields.Required("secondLine", secondLine);
    }
};

/// Fills its first child with the cards of the first line and its second with those of the second, which grow in
/// from nothing. It makes them with the screen, so that a shop opened at them finds them in place.
class ResortIAPRemote final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("sortForm", _sortForm); }

private:
    /// Only the first layout is used.
    void AfterLoad() override {
        if (_sortForm.empty()) throw std::invalid_argument("sortForm needs a layout");
    }

    void OnCreate() override { Resort(); }

    void Resort() {
        const IAPSorting& sorting = _sortForm.front();
        for (const engine::Template<>& card : sorting.firstLine) Place(card, node().child(0), 0.8f);
        for (const engine::Template<>& card : sorting.secondLine) Place(card, node().child(1), 0);
    }

    static void Place(const engine::Template<>& card, engine::Node& line, float scale) {
        engine::Node& placed = card.Instantiate(line);
        placed.SetLocalScale({scale, scale, 1});
        placed.SetActive(true);
    }

    std::vector<IAPSorting> _sortForm;
};
ENGINE_COMPONENT(ResortIAPRemote);

}  // namespace
}  // namespace nebrix
