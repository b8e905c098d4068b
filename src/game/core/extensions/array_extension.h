#pragma once

#include <stdexcept>
#include <vector>

#include "engine/base/random.h"

namespace nebrix {

class ArrayExtension {
public:
    /// So many different elements, in random order. Throws when there are fewer.
    template <class T>
    static std::vector<T> SelectRandomElements(std::vector<T> elements, size_t count) {
        if (count > elements.size()) throw std::out_of_range("more random elements were asked for than there are");
        engine::Dice().Shuffle(elements);
        elements.erase(elements.begin() + count, elements.end());
        return elements;
    }

    /// Up to so many different elements. `positions` gains, for each, its place among those not yet drawn.
    template <class T>
    static std::vector<T> GetRandomElementsFromArray(std::vector<T> pool, size_t count,
                                                     std::vector<uint8_t>& positions) {
        std::vector<T> drawn;
        while (drawn.size() < count && !pool.empty()) {
            const int position = engine::Dice().Range(0, static_cast<int>(pool.size()));
            positions.push_back(static_cast<uint8_t>(position));
            drawn.push_back(std::move(pool[position]));
            pool.erase(pool.begin() + position);
        }
        return drawn;
    }
};

}  // namespace nebrix
