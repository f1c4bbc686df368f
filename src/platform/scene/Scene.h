#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/DispatchLists.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"
#include "platform/time/Clock.h"

namespace Orvane::Platform {

// A world of GameObjects with its clocks, its engine systems and its frame loop.
//
// One frame (Step): Input systems; pending Start; FixedUpdate + FixedStep systems per accumulated 0.02 s of game
// time; pending Start; Update; Scheduler; Animation; Tweens; LateUpdate; Render; EndOfFrame; deferred destruction.
// Components run in execution order (lower first), then in scene order (roots in order, each depth-first); so do
// first starts. Destroying the scene runs OnDisable on every enabled component, then OnDestroy (children first);
// no creation hook runs while it is going away.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene new objects go to and that Time and the scene queries read. The newest scene is active until another
    // is made active or it is destroyed (then none is).
    static Scene* Active();
    void MakeActive();

    Clock& clock() { return _clock; }
    const Clock& clock() const { return _clock; }

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return _roots; }

    void Step(float realDelta);

    template <class S>
    S& System();
    template <class S>
    S* FindSystem() const;

    // All components of type T in scene order; inactive objects only when asked for.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> result;
        for (const auto& root : _roots) root->CollectInChildren(result, includeInactive);
        return result;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : _roots)
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    size_t pendingDestroyCount() const { return _pendingDestroys.size(); }
    bool isTearingDown() const { return _tearingDown; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend GameObject* Instantiate(const GameObject&, Transform*, bool,
                                   std::optional<std::pair<Vector3, Quaternion>>);
    static GameObject* InstantiateCopy(const GameObject& original, Transform* parent, bool worldPositionStays,
                                       const std::optional<std::pair<Vector3, Quaternion>>& worldPlacement);

    // Lifecycle plumbing used by GameObject and Component.
    void OnComponentAttached(Component& component);
    void RunActivation(GameObject& root);
    void RunDeactivation(GameObject& root);
    void RunAwake(Component& component);
    void RunEnable(Component& component);
    void RunDisable(Component& component);
    // After `node` became active or inactive in the hierarchy.
    static void RefreshComponentFlags(GameObject& node);
    void QueueDestroy(Object& object);
    // `object` moved within the hierarchy (a new parent or sibling index).
    void OnMoved(GameObject& object);

    void RunPendingStarts();
    void Dispatch(FrameHook hook);
    void TickSystems(FramePhase phase);
    void ProcessDestroys();
    void DestroyGameObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void RunDestructionHooks(std::span<GameObject* const> roots);
    // Takes `object` out of its parent's children or its scene's roots and hands over its ownership.
    static std::unique_ptr<GameObject> Detach(GameObject& object);
    // Templates run no lifecycle: only the active-in-hierarchy flags follow their parents.
    static void RefreshTemplateFlags(GameObject& object);

    Clock _clock;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<ObjectHandle> _pendingDestroys;
    std::vector<Ref<GameObject>> _changedNodes;  // of the activations and deactivations under way, innermost last
    std::vector<Ref<Component>> _hookOrder;      // of the destructions under way, likewise
    // Storage the frame's steps reuse: the destructions and first starts being run.
    std::vector<ObjectHandle> _destroyBatch;
    std::vector<Ref<Component>> _startBatch;
    std::vector<Component*> _startsDue;
    DispatchLists _dispatch;
    bool _tearingDown = false;
    bool _systemOrderDirty = false;

    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> _systems;
    std::vector<SceneSystem*> _systemOrder;
};

// Deep copy of `original` (any hierarchy: a template or a scene object). References that point inside the copied
// hierarchy are remapped to the copy. The copy goes under `parent` and keeps its local placement, or its world
// placement when `worldPositionStays`; without a parent it goes to the root of the active scene at the original's
// world position and rotation. Creation hooks have run when this returns (if the copy is active).
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false,
                        std::optional<std::pair<Vector3, Quaternion>> worldPlacement = std::nullopt);
inline GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr) {
    return Instantiate(original, parent, false, std::make_pair(position, rotation));
}
namespace Detail {
// The component of `copy` that sits where `original` sits on the object `copy` was copied from.
template <class T>
T* Counterpart(const T& original, const GameObject* copy) {
    if (copy == nullptr) return nullptr;
    const auto& originals = original.gameObject()->components();
    for (size_t i = 0; i < originals.size() && i < copy->components().size(); ++i)
        if (originals[i].get() == &original) return static_cast<T*>(copy->components()[i].get());
    return nullptr;
}
}  // namespace Detail

// Copies the object that holds `original` (with its children) and returns the copy's counterpart of `original`.
template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false) {
    const GameObject* source = original.gameObject();
    if (source == nullptr) return nullptr;
    return Detail::Counterpart(original, Instantiate(*source, parent, worldPositionStays));
}
template <class T>
T* Instantiate(const T& original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    const GameObject* source = original.gameObject();
    if (source == nullptr) return nullptr;
    return Detail::Counterpart(original, Instantiate(*source, position, rotation, parent));
}

template <class S>
S& Scene::System() {
    if (S* existing = FindSystem<S>()) return *existing;
    auto system = std::make_unique<S>(*this);
    S& result = *system;
    _systems.emplace(std::type_index(typeid(S)), std::move(system));
    _systemOrder.push_back(&result);
    _systemOrderDirty = true;
    return result;
}

template <class S>
S* Scene::FindSystem() const {
    auto it = _systems.find(std::type_index(typeid(S)));
    return it != _systems.end() ? static_cast<S*>(it->second.get()) : nullptr;
}

}  // namespace Orvane::Platform
