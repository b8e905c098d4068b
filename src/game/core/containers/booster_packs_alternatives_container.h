#pragma once

#include <vector>

#include "engine/data/asset.h"

namespace nebrix {

class BoostersPackParameters;

struct BoostersPackAlternative {
    engine::Asset<BoostersPackParameters> pack;
    /// Higher is preferred.
    int priority = 0;

    void Describe(engine::Fields& fields);
};

struct BoostersPackAlternativesData {
    engine::Asset<BoostersPackParameters> defaultBoosterPack;
    std::vector<BoostersPackAlternative> alternatives;

    void Describe(engine::Fields& fields);
};

/// What the shop offers in place of a pack that holds a booster the player has not opened.
class BoosterPacksAlternativesContainer final : public engine::Record {
public:
    static BoosterPacksAlternativesContainer& LoadFromResources();

    void Describe(engine::Fields& fields) override;

    /// The pack itself when it is all open, else the best alternative that is (the first of equals), else null.
    const BoostersPackParameters* TruGetAlternativePack(const BoostersPackParameters& defaultPack) const;

private:
    std::vector<BoostersPackAlternativesData> _data;
};

}  // namespace nebrix
