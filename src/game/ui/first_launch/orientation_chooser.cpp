/*
 * Lets a player pick the screen orientation during start-up and resumes the loading once the pick
 * is accepted. Either option goes through Choose, which passes the choice to SettingsOrientation,
 * moves the highlight and unlocks the accept button. Accepting applies the orientation, marks the
 * step as done, hides the node and hands control to MainSettings.
 */
#include "engine/base/time.h"
#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/motions.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "game/core/boot/boot_steps.h"
#include "game/core/boot/main_settings.h"
#include "game/core/prefs/extentions.h"
#include "game/ui/settings/settings_orientation.h"
#include "game/ui/settings/settings_prefs.h"

namespace nebrix {
namespace {

/// Asks a new player how the screen is to be held, and then lets the start-up go on.
class OrientationChooser final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("horizontalMark", _horizontalMark);
        fields.Required("verticalMark", _verticalMark);
        fields.Required("firstAcceptButton", _firstAcceptButton);
        fields.Operation("DoSetFirstHorizontal", this, &OrientationChooser::DoSetFirstHorizontal);
        fields.Operation("DoSetFirstVertical", this, &OrientationChooser::DoSetFirstVertical);
        fields.Operation("SaveFirstOrientation", this, &OrientationChooser::SaveFirstOrientation);
    }

private:
    /// Fades an option's mark, and scales the frame that holds it.
    static void Highlight(engine::CanvasGroup& mark, bool isChosen) {
        constexpr float kSeconds = 0.2f;
        constexpr float kChosenScale = 1.1f;
        // Unscaled, so the fade and the scaling run at any time scale, even a stopped one.
        mark.Fade(isChosen ? 1 : 0, kSeconds).Ease(engine::Ease::InOutQuart).Unscaled();
        ScaleTo(*mark.node().parent(), isChosen ? kChosenScale : 1, kSeconds).Ease(engine::Ease::InOutQuart).Unscaled();
    }

    void DoSetFirstHorizontal() { Choose(false); }
    void DoSetFirstVertical() { Choose(true); }

    void Choose(bool portrait) {
        SettingsOrientation::Choose(portrait);
        // Ends running tweens first, so that a quick change of mind does not leave an older fade
        // working against the new one on the same mark. This reaches beyond the two marks to other
        // tweens as well.
        engine::Tween::CompleteAll();
        Highlight(*_horizontalMark, !portrait);
        Highlight(*_verticalMark, portrait);
        _firstAcceptButton->SetInteractable(true);
    }

    void SaveFirstOrientation() {
        Extentions::SetOrientation();
        SettingsPrefs::SaveIsOrientationDone(true);
        // Read back from the preferences, as this class keeps no copy of the choice.
        if (SettingsPrefs::LoadIsPortraitOrientation()) boot::SkipTutorial();
        engine::Time::SetScale(1);
        node().SetActive(false);
        // Comes last, after the choice is recorded and the time scale is back at 1.
        if (auto* mainSettings = node().GetInParents<MainSettings>()) mainSettings->ContinueLoading();
    }

    engine::Ref<engine::CanvasGroup> _horizontalMark;
    engine::Ref<engine::CanvasGroup> _verticalMark;
    engine::Ref<engine::Button> _firstAcceptButton;
};

ENGINE_COMPONENT(OrientationChooser);

}  // namespace

}  // namespace nebrix
