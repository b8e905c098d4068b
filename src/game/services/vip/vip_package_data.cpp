/*
 * Turns the amounts of the VIP package into text and back, and reads them from the design. One
 * table ties each amount's design field and XML attribute to its member, and parsing, writing and
 * describing all walk it, so a new row reaches all three.
 */
#include "game/services/vip/vip_package_data.h"

#include "engine/base/xml.h"
#include "engine/data/asset.h"

namespace nebrix {
namespace {

struct Amount {
    const char* field;
    const char* attribute;
    int VIPPackageData::*member;
};

// The attribute names live on in the stored text of players who bought the package. After a row is
// added or an attribute renamed, Parse gives nothing for older text, and LoadPurchasedPackData
// falls back on the amounts of the design.
constexpr Amount kAmounts[] = {
    {"onBuyZintsCount", "BuyZints", &VIPPackageData::onBuyZintsCount},
    {"onBuyMaxEnergy", "MaxEnergy", &VIPPackageData::onBuyMaxEnergy},
    {"everyDayZintsCount", "DayZints", &VIPPackageData::everyDayZintsCount},
    {"everyDayHardZintsCount", "DayHardZints", &VIPPackageData::everyDayHardZintsCount},
    {"everyDayMagnetoBoostersCount", "DayMagnetoBoosters", &VIPPackageData::everyDayMagnetoBoostersCount},
    {"everyDaySpeedUpBoostersCount", "DaySpeedUpBoosters", &VIPPackageData::everyDaySpeedUpBoostersCount},
};

}  // namespace

ENGINE_RECORD(VIPPackageParameters);

std::optional<VIPPackageData> VIPPackageData::Parse(std::string_view text) {
    const auto element = engine::XmlElement::Parse(text);
    VIPPackageData data;
    for (const Amount& amount : kAmounts) {
        // Text that cannot be read as XML leaves `element` empty, so the first turn already
        // returns nothing.
        const std::optional<int> value = element ? element->Int(amount.attribute) : std::nullopt;
        if (!value) return std::nullopt;
        data.*amount.member = *value;
    }
    return data;
}

std::string VIPPackageData::ToText() const {
    engine::XmlElement element{"VIPPackageData"};
    for (const Amount& amount : kAmounts) element.Set(amount.attribute, this->*amount.member);
    return element.ToString();
}

void VIPPackageData::Describe(engine::Fields& fields) {
    for (const Amount& amount : kAmounts) fields.Optional(amount.field, this->*amount.member).Range(1);
}

const VIPPackageParameters& VIPPackageParameters::LoadFromResources() {
    return engine::LoadAsset<VIPPackageParameters>("IAP/VIPPackageParameters");
}

void VIPPackageParameters::Describe(engine::Fields& fields) {
    data.Describe(fields);
    fields.Required("everyDayCompensation", everyDayCompensation).Range(0);
}

}  // namespace nebrix
