#include "game/boosters/bar/create_boosters.h"

#include "game/core/state/local_information.h"

namespace nebrix {

ENGINE_COMPONENT(CreateBoosters);

void CreateBoosters::AwakeActor() {
    LocalInformation::createBoostersComponent = this;
}

}  // namespace nebrix
