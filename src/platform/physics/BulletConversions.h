/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Orvane::Platform {

// The engine's vectors and quaternions map onto Bullet's component for component.
inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
// Normalised on the way back, since rounding can leave a quaternion slightly off unit length.
inline Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()).normalized(); }
// btTransform takes the rotation first, the reverse of the parameter order here.
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace Orvane::Platform
