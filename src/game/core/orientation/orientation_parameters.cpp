/*
 * One template decides when to apply values and which of two sets to take, and each subclass
 * decides how. OnEnable reads the player's stored choice and passes the matching set to Apply,
 * while the two operations pass a fixed set whatever the choice is. Applying does not use a set
 * up, so it can be repeated. A new choice reaches a component that is already enabled only when it
 * is enabled again or an operation is called.
 */
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/rect_transform.h"
#include "game/core/orientation/rect_transform_parameters.h"
#include "game/core/prefs/extentions.h"

// Components that apply one of two sets of values, by the orientation that the player chose, each time they are
// enabled. For what should follow the window's shape at once, use the `landscape` key of a rectangle or layout.
namespace nebrix {
namespace {

// Parameters must have a default value and be readable by Fields, either as a plain value or
// through a Describe of its own.
template <class Parameters>
class OrientationParameters : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("portrait", _portrait);
        fields.Required("landscape", _landscape);
        fields.Operation("ToPortraitState", this, &OrientationParameters::ToPortraitState);
        fields.Operation("ToLandscapeState", this, &OrientationParameters::ToLandscapeState);
    }

    void ToPortraitState() { Apply(_portrait); }
    void ToLandscapeState() { Apply(_landscape); }

protected:
    virtual void Apply(const Parameters& parameters) = 0;

    // Protected because SetTutorArrowOrientation also derives one set from the other.
    Parameters _portrait{};
    Parameters _landscape{};

private:
    void OnEnable() override { Apply(Extentions::IsPortrait() ? _portrait : _landscape); }
};

class RectTransformOrientationParameters final : public OrientationParameters<RectTransformParameters> {
    // Writes the whole placement, so a key left out of the data applies its default, such as scale
    // 1, and does not keep the present value.
    void Apply(const RectTransformParameters& parameters) override { parameters.ApplyTo(rect()); }
};
ENGINE_COMPONENT(RectTransformOrientationParameters);

class SetGridOrientationParameters final : public OrientationParameters<engine::GridSettings> {
    void Apply(const engine::GridSettings& settings) override {
        // The grid layout has to sit on the same node as this component.
        node().Require<engine::GridLayout>().SetSettings(settings);
    }
};
ENGINE_COMPONENT(SetGridOrientationParameters);

// An axis left out of the data is off, so an empty entry stops scrolling both ways.
struct ScrollAxes {
    bool isHorizontal = false;
    bool isVertical = false;

    void Describe(engine::Fields& fields) {
        fields.Optional("isHorizontal", isHorizontal);
        fields.Optional("isVertical", isVertical);
    }
};

class SetScrollRectOrientationParameters final : public OrientationParameters<ScrollAxes> {
    void Apply(const ScrollAxes& axes) override {
        auto& scroll = node().Require<engine::ScrollView>();
        scroll.SetHorizontal(axes.isHorizontal);
        scroll.SetVertical(axes.isVertical);
    }
};
ENGINE_COMPONENT(SetScrollRectOrientationParameters);

class SetSizeFitterOrientationParameters final : public OrientationParameters<engine::SizeFitter::Fit> {
    void Apply(const engine::SizeFitter::Fit& fit) override { node().Require<engine::SizeFitter>().SetFit(fit); }
};
ENGINE_COMPONENT(SetSizeFitterOrientationParameters);

/// Whether its node shows in each orientation.
class SetTutorArrowOrientation final : public OrientationParameters<bool> {
public:
    void Describe(engine::Fields& fields) override {
        // Without the call to the base, neither set would be read from the data.
        OrientationParameters::Describe(fields);
        fields.Operation("SetPortraitOppositeToLandscape", this,
                         &SetTutorArrowOrientation::SetPortraitOppositeToLandscape);
        fields.Operation("SetLandscapeOppositeToPortrait", this,
                         &SetTutorArrowOrientation::SetLandscapeOppositeToPortrait);
    }

    // Changes the set without applying it: with landscape true, portrait becomes false, but the
    // node follows only at the next Apply.
    void SetPortraitOppositeToLandscape() { _portrait = !_landscape; }
    void SetLandscapeOppositeToPortrait() { _landscape = !_portrait; }

private:
    // The parameter is a reference because the base declares it so for every type; a plain bool
    // would not override.
    void Apply(const bool& shows) override { node().SetActive(shows); }
};
ENGINE_COMPONENT(SetTutorArrowOrientation);

}  // namespace
}  // namespace nebrix
