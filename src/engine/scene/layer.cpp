/*
 * Turns layer names from the data into indices and bit masks. The list is read on first use and
 * then kept, and a layer's index is its place in it.
 */
#include "engine/scene/layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/data_files.h"

namespace engine {
namespace {

// One bit of LayerMask::bits for each layer; a shift by 32 or more would be undefined.
constexpr size_t kMaxLayers = 32;

const std::vector<std::string>& Names() {
    static const auto names = [] {
        const DataNode data = DataFiles::Read("layers");
        if (data.items().size() > kMaxLayers) data.Fail(fmt::format("there can be {} layers at most", kMaxLayers));
        return LoadValue<std::vector<std::string>>(data);
    }();
    return names;
}

const DataCheck kLayersCheck("layers", [](const std::string&) { Names(); });

}  // namespace

Layer Layer::Named(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    if (found == Names().end()) throw std::invalid_argument(fmt::format("data/layers.yaml has no layer '{}'", name));
    return {static_cast<uint8_t>(found - Names().begin())};
}

void Codec<Layer>::Load(Layer& layer, const DataNode& data, const LoadContext&) {
    CheckAt(data, [&] { layer = Layer::Named(data.AsText()); });
}

void Codec<LayerMask>::Load(LayerMask& mask, const DataNode& data, const LoadContext&) {
    // The default has every bit set, so it is cleared before names are added: layers 0 and 2 give
    // 1 | 4 = 5, and an empty list gives no layers.
    mask = {0};
    for (const DataNode& name : data.IsScalar() ? std::span(&data, 1) : data.items()) {
        mask = mask | LayerMask::Of(LoadValue<Layer>(name));
    }
}

}  // namespace engine
