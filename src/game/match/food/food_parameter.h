#pragma once

#include "engine/data/record.h"

namespace nebrix {

/// Extra design data that an event mode attaches to a swallowable object.
class FoodParameter : public engine::Record {};

}  // namespace nebrix
