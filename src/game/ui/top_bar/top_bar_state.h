/*
 * Packs a set of top bar cells into one byte, with helpers to join, remove and test flags and a
 * codec that reads them from data.
 */
#pragma once

#include <cstdint>

#include "engine/data/fields.h"

namespace nebrix {

/// The cells that the top bar shows, as flags. In data one name or a list of them.
enum class TopBarState : uint8_t { Nothing = 0, SoftMoney = 1, HardMoney = 2, Energy = 4, Stars = 8 };

constexpr TopBarState operator|(TopBarState a, TopBarState b) {
    return static_cast<TopBarState>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

constexpr TopBarState Without(TopBarState state, TopBarState cells) {
    return static_cast<TopBarState>(static_cast<uint8_t>(state) & ~static_cast<uint8_t>(cells));
}

// For 5 (SoftMoney and Energy), taking Energy out leaves 1, which differs, so the answer is true.
// Asking for Nothing gives false.
constexpr bool Has(TopBarState state, TopBarState cell) {
    return Without(state, cell) != state;
}

}  // namespace nebrix

template <>
struct engine::Codec<nebrix::TopBarState> {
    static void Load(nebrix::TopBarState& state, const DataNode& data, const LoadContext&) {
        // Cleared first because the loop only adds flags; the loaded value replaces the old one
        // instead of joining it.
        state = nebrix::TopBarState::Nothing;
        for (const DataNode& name : data.IsScalar() ? std::span(&data, 1) : data.items()) {
            state =
                state | static_cast<nebrix::TopBarState>(detail::LoadEnum(name, EnumEntries<nebrix::TopBarState>()));
        }
    }
};
