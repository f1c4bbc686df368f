#include "platform/physics/BulletWorld.h"

#include "platform/physics/PhysicsActor.h"
#include "platform/physics/Rigidbody.h"

namespace Orvane::Platform {

BulletWorld::BulletWorld() {
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
    // Static objects are re-boxed when they move, so the step only needs to re-box what is awake.
    _world.setForceUpdateAllAabbs(false);
}

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
    if ((b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) return false;
    auto actorOf = [](const btBroadphaseProxy* proxy) {
        return static_cast<const PhysicsActor*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    };
    const PhysicsActor* ownerA = actorOf(a)->owner();
    if (ownerA != nullptr && ownerA == actorOf(b)->owner()) return false;
    // Triggers still see the bodies that pass through each other.
    const bool solids = actorOf(a)->kind() == PhysicsActor::Kind::Body && actorOf(b)->kind() == PhysicsActor::Kind::Body;
    return !solids || !Rigidbody::PassThrough(actorOf(a)->body(), actorOf(b)->body());
}

}  // namespace Orvane::Platform
