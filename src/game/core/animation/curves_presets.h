#pragma once

#include "engine/tween/ease.h"

namespace nebrix {

/// The named curves that animations choose from.
class CurvesPresets final : public engine::Record {
public:
    using Presets = engine::OrderedMap<std::string, engine::Curve>;

    static const Presets& presets();
    void Describe(engine::Fields& fields) override;

private:
    Presets _presets;
};

/// A field that holds a copy of one preset; in data, the preset's name.
struct CurveDropDown {
    std::string name;
    engine::Curve curve;
};

}  // namespace nebrix

template <>
struct engine::Codec<nebrix::CurveDropDown> {
    static void Load(nebrix::CurveDropDown& choice, const DataNode& data, const LoadContext&);
};
