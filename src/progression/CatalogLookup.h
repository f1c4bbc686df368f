#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/Random.h"
#include "platform/resources/Sprite.h"

namespace Orvane::CatalogLookup {

// The lookups both catalogs share; the first record in authoring order wins.

template <class T>
const T* BySprite(const std::vector<T>& records, const Platform::Sprite* sprite) {
    for (const T& record : records) {
        if (record.Sprite() == sprite) return &record;
    }
    return nullptr;
}

template <class T>
const T* ByKey(const std::vector<T>& records, int key) {
    for (const T& record : records) {
        if (record.Key() == key) return &record;
    }
    return nullptr;
}

// Uniform over the shared random generator; nullptr for an empty list.
template <class T>
const T* Random(const std::vector<T>& records) {
    if (records.empty()) return nullptr;
    return &records[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(records.size())))];
}

}  // namespace Orvane::CatalogLookup
