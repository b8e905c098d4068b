// Components that leave a mark in the preferences.

#include "engine/base/text_format.h"
#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "game/core/events/game_events.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using Keys = PlayerPrefsController;
using platform::Prefs;

/// A "new" label that is dismissed for good.
class NewLabelController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("elenemtName", _elenemtName);
        fields.Operation("Hide", this, &NewLabelController::Hide);
    }

private:
    // Labels with the same name share one mark, so hiding one also hides the others at their next
    // enabling.
    std::string key() const { return std::string(GameEvents::HideNewLabel) + _elenemtName; }

    void OnEnable() override {
        if (Prefs().GetBool(key())) node().SetActive(false);
    }

    void Hide() {
        Prefs().SetBool(key(), true);
        node().SetActive(false);
    }

    std::string _elenemtName;
};

// The order matters: the value is used as an index into `kPrefixes` below, so a new entry needs
// its prefix at the same position.
enum class Flow { iap, rate, insta, noads };

/// Makes an offer due at a level, unless it was due there before.
class RegisterFlowStatus final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("flowUnit", _flowUnit);
        fields.Required("level", _level);
    }

private:
    void OnCreate() override {
        constexpr std::string_view kPrefixes[] = {Keys::SpecialOfferStatus, Keys::RateUsStatus, Keys::InstaStatus,
                                                  Keys::SpecialOfferNoAdsStatus};
        // The prefix picks the offer and the number the level: `rate` at level 5 gives the
        // RateUsStatus prefix followed by 5.
        const std::string key = engine::Format("{0}{1}", kPrefixes[static_cast<int>(_flowUnit)], _level);
        // Only a 0 becomes 1. A status that has moved on to another value is kept when the
        // component is created again.
        if (Prefs().GetInt(key) == 0) Prefs().SetInt(key, 1);
    }

    Flow _flowUnit = Flow::iap;
    int _level = 0;
};

ENGINE_COMPONENT(NewLabelController);
ENGINE_COMPONENT(RegisterFlowStatus);

}  // namespace

}  // namespace nebrix
