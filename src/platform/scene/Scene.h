#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"
#include "platform/time/Clock.h"

namespace Orvane::Platform {

// A world of GameObjects with its clocks, its engine systems and its frame loop.
//
// One frame (Step): Input systems; pending Start; FixedUpdate + FixedStep systems per accumulated 0.02 s of game
// time; pending Start; Update; Scheduler; Animation; Tweens; LateUpdate; Render; EndOfFrame; deferred destruction.
// Components run in execution order (lower first), then in scene order (roots in order, each depth-first).
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene new objects go to and that Time and the scene queries read. The newest scene is active until another
    // is made active or it is destroyed.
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
    void QueueDestroy(Object& object);
    void MarkStructureChanged() { _structureDirty = true; }

    void RunPendingStarts();
    void Dispatch(FrameHook hook);
    void RebuildDispatchLists();
    void TickSystems(FramePhase phase);
    void ProcessDestroys();
    void DestroyGameObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void RunDestroyHooks(GameObject& object);
    // Takes `object` out of its parent's children or its scene's roots and hands over its ownership.
    static std::unique_ptr<GameObject> Detach(GameObject& object);
    // Templates run no lifecycle: only the active-in-hierarchy flags follow their parents.
    static void RefreshTemplateFlags(GameObject& object);

    Clock _clock;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<ObjectHandle> _pendingDestroys;
    std::vector<Component*> _dispatch[3];
    bool _structureDirty = true;
    bool _tearingDown = false;
    Scene* _previousActive = nullptr;

    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> _systems;
    std::vector<SceneSystem*> _systemOrder;
};

// Deep copy of `original` (any hierarchy: a template or a scene object). References that point inside the copied
// hierarchy are remapped to the copy. The copy goes under `parent` (or to the root of the active scene); it keeps its
// local placement, or its world placement when `worldPositionStays`. Creation hooks have run when this returns.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false,
                        std::optional<std::pair<Vector3, Quaternion>> worldPlacement = std::nullopt);
inline GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr) {
    return Instantiate(original, parent, false, std::make_pair(position, rotation));
}
// The copy's component that corresponds to `original` (a component of the hierarchy being copied).
template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false) {
    const GameObject* source = original.gameObject();
    if (source == nullptr) return nullptr;
    GameObject* copy = Instantiate(*source, parent, worldPositionStays);
    return copy != nullptr ? copy->GetComponent<T>() : nullptr;
}
template <class T>
T* Instantiate(const T& original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    const GameObject* source = original.gameObject();
    if (source == nullptr) return nullptr;
    GameObject* copy = Instantiate(*source, position, rotation, parent);
    return copy != nullptr ? copy->GetComponent<T>() : nullptr;
}

template <class S>
S& Scene::System() {
    if (S* existing = FindSystem<S>()) return *existing;
    auto system = std::make_unique<S>(*this);
    S& result = *system;
    _systems.emplace(std::type_index(typeid(S)), std::move(system));
    _systemOrder.push_back(&result);
    std::stable_sort(_systemOrder.begin(), _systemOrder.end(),
                     [](const SceneSystem* a, const SceneSystem* b) { return a->Priority() < b->Priority(); });
    return result;
}

template <class S>
S* Scene::FindSystem() const {
    auto it = _systems.find(std::type_index(typeid(S)));
    return it != _systems.end() ? static_cast<S*>(it->second.get()) : nullptr;
}

}  // namespace Orvane::Platform
