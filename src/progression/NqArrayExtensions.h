#pragma once

#include <chrono>
#include <cstddef>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace Orvane {

// Array helpers that need no shared state.
class NqArrayExtensions {
public:
    NqArrayExtensions() = delete;

    // Fisher-Yates with its own time-seeded generator, so it never disturbs the game's seeded draws.
    template <class T>
    static std::vector<T>& RandomSelf(std::vector<T>& array) {
        std::mt19937 generator(static_cast<std::mt19937::result_type>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
        for (size_t n = array.size(); n >= 2; --n) {
            const size_t j = std::uniform_int_distribution<size_t>(0, n - 1)(generator);
            std::swap(array[n - 1], array[j]);
        }
        return array;
    }

    template <class T>
    static std::vector<T> Random(std::vector<T> array) {
        RandomSelf(array);
        return array;
    }

    // A copy without element `index`; an index outside the array gives an unchanged copy.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& array, size_t index) {
        std::vector<T> result = array;
        if (index < result.size()) result.erase(result.begin() + static_cast<std::ptrdiff_t>(index));
        return result;
    }

    // The elements that are enabled; empty entries are dropped.
    template <class T>
    static std::vector<T*> RemoveDisable(const std::vector<T*>& array) {
        static_assert(std::is_base_of_v<Platform::Component, T>, "RemoveDisable works over components");
        std::vector<T*> result;
        for (T* item : array) {
            if (Platform::IsLive(item) && item->enabled()) result.push_back(item);
        }
        return result;
    }
};

}  // namespace Orvane
