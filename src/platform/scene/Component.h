#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/scene/Object.h"

namespace Orvane::Platform {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;
namespace Detail {
template <class T>
struct FrameHookTraits;
}

// The per-frame hooks a component type overrides; only those are dispatched to it.
enum FrameHook : uint8_t { HOOK_NONE = 0, HOOK_FIXED_UPDATE = 1, HOOK_UPDATE = 2, HOOK_LATE_UPDATE = 4 };

// Base of every component. Lifecycle hooks run in the order the scene defines (see Scene.h).
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject* gameObject() const { return _gameObject; }
    // Its object's Transform, which stays the same for the object's whole life.
    Transform* transform() const { return _transform; }

    bool IsDestroyRequested() const override;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and past its creation hook. Kept as a flag, since the frame
    // loop asks it of every component every pass; the scene refreshes it whenever one of the three changes.
    bool isActiveAndEnabled() const { return _activeAndEnabled; }

    // Lower runs first; components of equal order run in scene order.
    virtual int ExecutionOrder() const { return 0; }

    // Calls the method of this name, if the component exposes one (repeating invocations and animation events name
    // methods). Returns false when there is none.
    virtual bool CallMethod(std::string_view name) { return false; }

    template <class T>
    T* GetComponent() const;

protected:
    friend class GameObject;
    friend class Scene;
    friend class DispatchLists;
    template <class>
    friend struct Detail::FrameHookTraits;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    // Contact and trigger callbacks, sent by the physics world to every component of a body's object.
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

private:
    void RequestDestroy() override;
    void RefreshActiveAndEnabled();

    using CloneFunction = std::unique_ptr<Component> (*)(const Component&);

    GameObject* _gameObject = nullptr;
    Transform* _transform = nullptr;
    CloneFunction _clone = nullptr;
    uint8_t _frameHooks = HOOK_NONE;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;   // waits in the scene's list of first starts
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _activeAndEnabled = false;
    uint32_t _attachOrder = 0;   // among the components of its object: they keep the order they were attached in
};

}  // namespace Orvane::Platform
