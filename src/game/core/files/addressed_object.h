#pragma once

#include <string>

#include "engine/data/fields.h"

namespace nebrix {

/// Design data that names a folder of the file store.
class AddressedObject : public engine::Record {
public:
    void Describe(engine::Fields& fields) override { fields.Required("path", path); }

    std::string path;
};

}  // namespace nebrix
