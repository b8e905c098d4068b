#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace engine {

/// Sorts by rising `key(item)`, and keeps equals in their order. It stands in for std::stable_sort, which in this
/// standard library calls a deprecated function and so does not build with warnings as errors.
template <class T, class Key>
void StableSortBy(std::vector<T>& items, Key key) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](size_t index) { return std::pair(std::invoke(key, items[index]), index); });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (size_t index : order) sorted.push_back(std::move(items[index]));
    items = std::move(sorted);
}

}  // namespace engine
