#include "engine/host/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace nebrix {
namespace {

/// Whether its node shows in each orientation, such as one of two forms of a tutorial's hint. It follows the screen's
/// shape, as the `landscape` keys of rectangles and layouts do, at once when that changes.
class SetTutorArrowOrientation final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("portrait", _setInPortrait);
        fields.Required("landscape", _setInLandscape);
        fields.Operation("SetPortraitOppositeToLandscape", this,
                         &SetTutorArrowOrientation::SetPortraitOppositeToLandscape);
        fields.Operation("SetLandscapeOppositeToPortrait", this,
                         &SetTutorArrowOrientation::SetLandscapeOppositeToPortrait);
    }

    void SetPortraitOppositeToLandscape() { _setInPortrait = !_setInLandscape; }
    void SetLandscapeOppositeToPortrait() { _setInLandscape = !_setInPortrait; }

private:
    void OnCreate() override { engine::Screen::onResized().Connect(this, &SetTutorArrowOrientation::Apply); }
    void OnEnable() override { Apply(); }

    void Apply() { node().SetActive(engine::Screen::IsLandscape() ? _setInLandscape : _setInPortrait); }

    bool _setInPortrait = false;
    bool _setInLandscape = false;
};
ENGINE_COMPONENT(SetTutorArrowOrientation);

}  // namespace
}  // namespace nebrix
