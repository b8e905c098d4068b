#pragma once

#include "engine/base/object.h"

// TODO: in-match boosters
namespace nebrix {

class CloneBooster : public engine::Object {
public:
    void Cancel() { isActive = false; }

    static inline bool isActive = false;
};

}  // namespace nebrix
