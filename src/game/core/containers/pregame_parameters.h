#pragma once

#include "engine/ui/sprite.h"

namespace nebrix {

/// The look of the pre-level popup's header on one location.
struct PregameParameters {
    engine::Sprite pattern;
    engine::Sprite header;
    engine::Color patternColor;
    engine::Color shineColor;
    engine::Color nameColor;
    /// The close and information buttons, and their icons.
    engine::Color closeColor;
    engine::Color icoColor;

    void Describe(engine::Fields& fields) {
        fields.Optional("pattern", pattern);
        fields.Optional("header", header);
        fields.Optional("patternColor", patternColor);
        fields.Optional("shineColor", shineColor);
        fields.Optional("nameColor", nameColor);
        fields.Optional("closeColor", closeColor);
        fields.Optional("icoColor", icoColor);
    }
};

}  // namespace nebrix
