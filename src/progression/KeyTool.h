#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "progression/IKey.h"

namespace Orvane {

// Lookups by key over lists of IKey items; the first match wins.
class KeyTool {
public:
    KeyTool() = delete;

    // The first item whose Key is `key`, or nullptr.
    template <class T>
    static T* GetKey(std::vector<T>& keys, int key) {
        const int index = GetId(keys, key);
        return index >= 0 ? &keys[static_cast<size_t>(index)] : nullptr;
    }
    template <class T>
    static const T* GetKey(const std::vector<T>& keys, int key) {
        const int index = GetId(keys, key);
        return index >= 0 ? &keys[static_cast<size_t>(index)] : nullptr;
    }

    // The index of the first item whose Key is `key`, or -1.
    template <class T>
    static int GetId(const std::vector<T>& items, int key) {
        static_assert(std::is_base_of_v<IKey, T>, "KeyTool works over IKey items");
        for (size_t index = 0; index < items.size(); ++index) {
            if (items[index].Key() == key) return static_cast<int>(index);
        }
        return -1;
    }
};

}  // namespace Orvane
