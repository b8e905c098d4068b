#pragma once

#include "game/economy/rewards/kinds/named_bonus.h"

namespace nebrix {

/// Raises a skin by one level.
class BonusAddSkinLevel final : public BaseBonus {
public:
    void Describe(engine::Fields& fields) override;

    int skinID() const { return _skinID; }
    engine::Sprite sprite() const override;
    void GetBonus() override;

private:
    int _skinID = 0;
};

class BonusOpenSkin final : public NamedBonus {
public:
    void Describe(engine::Fields& fields) override;

    int skinId() const { return _skinId; }
    engine::Sprite sprite() const override;
    std::string term() const override;
    void GetBonus() override;

private:
    int _skinId = 0;
};

/// A location of the story, by its slot.
struct LocationLink {
    int id = 0;

    void Describe(engine::Fields& fields) { fields.Required("id", id).Range(0); }
};

/// Opens a location.
class BonusAddSkinLocation final : public NamedBonus {
public:
    void Describe(engine::Fields& fields) override;

    int mapId() const { return _locationName.id; }
    engine::Sprite sprite() const override;
    std::string term() const override;
    void GetBonus() override;

private:
    /// The preference that marks this reward as taken.
    std::string _bonusName;
    LocationLink _locationName;
};

}  // namespace nebrix
