#pragma once

#include "core/NQSingleton.h"
#include "platform/resources/Sprite.h"

namespace Orvane {

// A scene-wide catalog of die-face items, reached as Datas<T>::Instance(). Records are shared read-only; a lookup
// that finds nothing returns nullptr.
template <class T>
class Datas : public NQSingleton<Datas<T>> {
public:
    // The first record whose sprite is this very object.
    virtual const T* GetData(const Platform::Sprite* sprite) const = 0;
    virtual const T* GetData(int key) const = 0;
    virtual const T* GetRandomData() const = 0;
    virtual const T* GetRandomData(int maximumDifficulty) const = 0;
};

}  // namespace Orvane
