#pragma once

#include <cstdint>

#include "engine/data/fields.h"

namespace platform {

/// An int that never lies in memory as itself, so that a memory scanner cannot find a balance by its value.
class ObscuredInt {
public:
    ObscuredInt(int value = 0) : _mask(NextMask()), _masked(static_cast<uint32_t>(value) ^ _mask) {}
    operator int() const { return static_cast<int>(_masked ^ _mask); }

    ObscuredInt& operator+=(int amount) { return *this = *this + amount; }
    ObscuredInt& operator-=(int amount) { return *this = *this - amount; }

private:
    static uint32_t NextMask();

    uint32_t _mask;
    uint32_t _masked;
};

}  // namespace platform

template <>
struct engine::Codec<platform::ObscuredInt> {
    static void Load(platform::ObscuredInt& value, const DataNode& data, const LoadContext& context) {
        value = LoadValue<int>(data, context);
    }
};
