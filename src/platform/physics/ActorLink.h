#pragma once

namespace Orvane::Platform {

class PhysicsActor;

// A component's link to the world-side state of its collision object. A copy starts unlinked, so a clone made from a
// template or from a live object gets state of its own when it joins a world.
class ActorLink {
public:
    ActorLink() = default;
    ActorLink(const ActorLink&) {}
    ActorLink& operator=(const ActorLink&) {
        _actor = nullptr;
        return *this;
    }

    PhysicsActor* get() const { return _actor; }
    void Set(PhysicsActor* actor) { _actor = actor; }

private:
    PhysicsActor* _actor = nullptr;
};

}  // namespace Orvane::Platform
