#pragma once

#include "engine/data/fields.h"

namespace nebrix {

/// The amounts of the VIP package. They are stored at the purchase, so that later changes to the design do not
/// touch what a player has bought.
struct VIPPackageData {
    int onBuyZintsCount = 25000;
    int onBuyMaxEnergy = 8;
    int everyDayZintsCount = 1000;
    int everyDayHardZintsCount = 3;
    int everyDayMagnetoBoostersCount = 2;
    int everyDaySpeedUpBoostersCount = 2;

    /// Nothing unless all six amounts are there.
    static std::optional<VIPPackageData> Parse(std::string_view text);
    std::string ToText() const;
    void Describe(engine::Fields& fields);
};

class VIPPackageParameters final : public engine::Record {
public:
    static const VIPPackageParameters& LoadFromResources();
    void Describe(engine::Fields& fields) override;

    VIPPackageData data;
    /// The products that come with it, each with the further daily gems for a player who has it already.
    engine::OrderedMap<std::string, int> everyDayCompensation;
};

}  // namespace nebrix
