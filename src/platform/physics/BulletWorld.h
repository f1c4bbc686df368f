#pragma once

#include <btBulletDynamicsCommon.h>

namespace Orvane::Platform {

// The Bullet objects behind one scene's physics: a discrete dynamics world whose pair filter applies the actors'
// collision groups, keeps the colliders of one body from pairing with each other and lets bodies of one pass-through
// group through each other.
class BulletWorld {
public:
    BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& world() { return _world; }
    const btDiscreteDynamicsWorld& world() const { return _world; }
    btCollisionDispatcher& dispatcher() { return _dispatcher; }
    btBroadphaseInterface& broadphase() { return _broadphase; }

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    PairFilter _filter;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

}  // namespace Orvane::Platform
