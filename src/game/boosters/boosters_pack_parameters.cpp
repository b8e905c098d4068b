#include "game/boosters/boosters_pack_parameters.h"

#include "game/boosters/boosters_controller.h"

namespace nebrix {

ENGINE_RECORD(BoostersPackParameters);

void BoostersPackParameters::Describe(engine::Fields& fields) {
    fields.Required("gift", gift);
}

bool BoostersPackParameters::IsAllBoostersInPackOpened() const {
    return !gift.empty() && std::ranges::all_of(gift, [](const RewardLink& reward) {
        return !reward.booster() || BoostersController::IsBoosterOpened(*reward.booster());
    });
}

}  // namespace nebrix
