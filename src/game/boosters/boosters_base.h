#pragma once

#include <vector>

#include "engine/data/record.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "game/boosters/booster_type.h"

namespace nebrix {

/// The look of boosters in a match, and the order of the offers.
class BoostersBase final : public engine::Record {
public:
    static const BoostersBase& LoadFromResources();
    /// A super kind wears the icon of its normal kind.
    static engine::Sprite GetIcon(BoosterType type);

    void Describe(engine::Fields& fields) override;

    engine::Template<> boosterButton, superBoosterButton, autoPlayButton;
    engine::Template<> speedEffect, autoplayEffect;
    engine::Material lineMaterial;
    engine::TexturePtr dangerLineTexture, safetyLineTexture;
    std::vector<BoosterType> superBoosterTypesOrder;
};

}  // namespace nebrix
