#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>
#include <new>
#include <typeinfo>

namespace Orvane::Platform {

// Makes `shape` a T built from `args` in the storage of the shape there, when that is a T too: the shape a new T would
// be, without an allocation. False, and nothing changed, when there is no T there.
template <class T, class... Args>
bool RemakeInPlace(std::unique_ptr<btCollisionShape>& shape, const Args&... args) {
    if (shape == nullptr || typeid(*shape) != typeid(T)) return false;
    T* storage = static_cast<T*>(shape.release());
    storage->~T();
    shape.reset(new (storage) T(args...));
    return true;
}

}  // namespace Orvane::Platform
