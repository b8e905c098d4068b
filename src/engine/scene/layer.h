#pragma once

#include <cstdint>
#include <string_view>

#include "engine/data/fields.h"

namespace engine {

/// One of the layers listed in data/layers.yaml, by which cameras and rays choose nodes. The first is the default.
struct Layer {
    uint8_t index = 0;

    /// Throws when there is no such layer.
    static Layer Named(std::string_view name);
    bool operator==(const Layer&) const = default;
};

/// A set of layers, all of them by default. In data, a list of names.
struct LayerMask {
    uint32_t bits = ~0u;

    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }
    constexpr bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
};

template <>
struct Codec<Layer> {
    static void Load(Layer& layer, const DataNode& data, const LoadContext&);
};

template <>
struct Codec<LayerMask> {
    static void Load(LayerMask& mask, const DataNode& data, const LoadContext&);
};

}  // namespace engine
