#pragma once

#include "engine/data/fields.h"
#include "engine/host/screen.h"

namespace engine {

/// Settings whose `landscape` key holds those that differ on a wide screen. All fields of `Settings` are optional.
template <class Settings>
struct Oriented {
    Settings portrait;
    DataNode landscape;

    void Describe(Fields& fields) {
        portrait.Describe(fields);
        fields.Optional("landscape", landscape);
    }

    bool Differs() const { return !landscape.IsNull(); }
    Settings ForScreen() const { return Screen::IsLandscape() ? ForLandscape() : portrait; }
    /// Throws when the landscape data is malformed.
    Settings ForLandscape() const {
        Settings settings = portrait;
        if (Differs()) Codec<Settings>::Load(settings, landscape, {});
        return settings;
    }
};

}  // namespace engine
