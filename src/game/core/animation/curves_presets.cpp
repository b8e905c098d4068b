/*
 * Loads the table of named curves, and turns a curve's name in data into a `CurveDropDown` that
 * holds its own copy.
 */
#include "game/core/animation/curves_presets.h"

#include "engine/data/asset.h"

namespace nebrix {

ENGINE_RECORD(CurvesPresets);

const CurvesPresets::Presets& CurvesPresets::presets() {
    return engine::LoadAsset<CurvesPresets>("Animations/CurvesPresets")._presets;
}

void CurvesPresets::Describe(engine::Fields& fields) {
    fields.Required("presets", _presets);
}

}  // namespace nebrix

void engine::Codec<nebrix::CurveDropDown>::Load(nebrix::CurveDropDown& choice, const DataNode& data,
                                                const LoadContext&) {
    const Curve* curve = nebrix::CurvesPresets::presets().Find(data.AsText());
    // The next line dereferences `curve`, so an unknown name must not get past this call.
    if (!curve) data.Fail(fmt::format("there is no curve preset '{}'", data.AsText()));
    choice = {data.AsText(), *curve};
}
