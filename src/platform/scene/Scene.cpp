#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/SceneOrder.h"

namespace Orvane::Platform {

namespace {
Scene* activeScene = nullptr;

// Start hooks may create components that are due in the same pass; a few rounds settle every realistic cascade
// without letting a Start that spawns its own kind loop forever.
constexpr int START_ROUNDS = 8;
// How far ahead in a dispatch list the Transforms of the next components are fetched from memory (the components
// themselves twice as far).
constexpr size_t DISPATCH_PREFETCH = 4;

template <class Visit>
void DepthFirst(GameObject& node, const Visit& visit) {
    visit(node);
    // Indexing (not iterators): hooks may add children while we walk.
    for (size_t i = 0; i < node.children().size(); ++i) DepthFirst(*node.children()[i], visit);
}

template <class Visit>
void ChildrenFirst(GameObject& node, const Visit& visit) {
    for (size_t i = 0; i < node.children().size(); ++i) ChildrenFirst(*node.children()[i], visit);
    visit(node);
}

// The nodes under `node` whose active-in-hierarchy flag is to change, appended to `changed`.
template <class List>
void SetActiveFlags(GameObject& node, bool parentActive, List& changed) {
    const bool active = parentActive && node.activeSelf();
    if (active != node.activeInHierarchy()) changed.emplace_back(&node);
    for (const auto& child : node.children()) SetActiveFlags(*child, active, changed);
}

bool ParentActive(const GameObject& node) { return node.parent() == nullptr || node.parent()->activeInHierarchy(); }
}  // namespace

void Scene::RefreshComponentFlags(GameObject& node) {
    for (const auto& component : node._components) component->RefreshActiveAndEnabled();
}

Scene::Scene() { activeScene = this; }

Scene::~Scene() {
    // Hooks that run during teardown see this scene; afterwards another scene stays active only if it already was.
    Scene* const activeBefore = activeScene;
    MakeActive();
    _tearingDown = true;
    std::vector<GameObject*> roots;
    for (const auto& root : _roots) roots.push_back(root.get());
    RunDestructionHooks(roots);
    // Moved out first: destructors that look at the scene find it empty rather than half cleared.
    std::vector<std::unique_ptr<GameObject>> owned = std::move(_roots);
    owned.clear();
    _pendingStarts.clear();
    _systemOrder.clear();
    _systems.clear();
    activeScene = activeBefore != this ? activeBefore : nullptr;
}

Scene* Scene::Active() { return activeScene; }
void Scene::MakeActive() { activeScene = this; }

void Scene::OnComponentAttached(Component& component) {
    _dispatch.Join(component);
    GameObject* owner = component.gameObject();
    if (owner == nullptr || !owner->activeInHierarchy()) return;
    RunAwake(component);
    if (component._enabled && owner->activeInHierarchy()) RunEnable(component);
}

void Scene::RunAwake(Component& component) {
    // Nothing comes to life in a scene that is going away.
    if (component._awoken || _tearingDown) return;
    component._awoken = true;
    component.RefreshActiveAndEnabled();
    component.Awake();
}

void Scene::RunEnable(Component& component) {
    if (component._enableCalled || !component._awoken || _tearingDown) return;
    component._enableCalled = true;
    if (!component._started && !component._startQueued) {
        component._startQueued = true;
        _pendingStarts.emplace_back(&component);
    }
    component.OnEnable();
}

void Scene::RunDisable(Component& component) {
    if (!component._enableCalled) return;
    component._enableCalled = false;
    component.OnDisable();
}

void Scene::RunActivation(GameObject& root) {
    // The changed nodes go on top of the stack the calls share, and come off when done: a hook that activates or
    // deactivates something stacks its own nodes above these. By index, since that may move the storage.
    const size_t first = _changedNodes.size();
    SetActiveFlags(root, ParentActive(root), _changedNodes);
    const size_t end = _changedNodes.size();
    for (size_t n = first; n < end; ++n) {
        GameObject& node = *_changedNodes[n].Get();
        node._activeInHierarchy = true;
        RefreshComponentFlags(node);
    }
    // Hooks may destroy, deactivate or move any of these; each node is checked again when its turn comes.
    for (size_t n = first; n < end; ++n) {
        GameObject* node = _changedNodes[n].Get();
        if (node == nullptr) continue;
        for (size_t i = 0; i < node->_components.size() && node->activeInHierarchy(); ++i) {
            Component& component = *node->_components[i];
            RunAwake(component);
            if (component._enabled && node->activeInHierarchy()) RunEnable(component);
        }
    }
    _changedNodes.resize(first);
}

void Scene::RunDeactivation(GameObject& root) {
    const size_t first = _changedNodes.size();
    SetActiveFlags(root, ParentActive(root), _changedNodes);
    const size_t end = _changedNodes.size();
    for (size_t n = first; n < end; ++n) {
        GameObject& node = *_changedNodes[n].Get();
        node._activeInHierarchy = false;
        ++node._deactivationCount;
        RefreshComponentFlags(node);
    }
    for (size_t n = first; n < end; ++n) {
        GameObject* node = _changedNodes[n].Get();
        // A hook may have activated it again meanwhile; it keeps its enabled components then.
        if (node == nullptr) continue;
        for (size_t i = 0; i < node->_components.size() && !node->activeInHierarchy(); ++i)
            RunDisable(*node->_components[i]);
    }
    _changedNodes.resize(first);
}

void Scene::RefreshTemplateFlags(GameObject& object) {
    std::vector<GameObject*> changed;
    SetActiveFlags(object, ParentActive(object), changed);
    for (GameObject* node : changed) node->_activeInHierarchy = !node->_activeInHierarchy;
}

void Scene::QueueDestroy(Object& object) {
    if (_tearingDown) return;
    object._destroyRequested = true;
    _pendingDestroys.push_back(object.handle());
}

std::unique_ptr<GameObject> Scene::Detach(GameObject& object) {
    std::vector<std::unique_ptr<GameObject>>* siblings = nullptr;
    if (object._parent != nullptr) siblings = &object._parent->_children;
    else if (object._scene != nullptr) siblings = &object._scene->_roots;
    if (siblings == nullptr) return nullptr;
    auto it = std::find_if(siblings->begin(), siblings->end(), [&](const auto& node) { return node.get() == &object; });
    if (it == siblings->end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings->erase(it);
    object._parent = nullptr;
    return owned;
}

void Scene::RunDestructionHooks(std::span<GameObject* const> roots) {
    // The components are listed before any hook runs, so hooks that add, move or reactivate objects can neither make
    // a component miss its hooks nor run them twice. Disabling goes parents first, as deactivation does; destruction
    // hooks go children first. Both lists go on top of the scene's stack of them, by index (see RunActivation).
    const size_t disableFrom = _hookOrder.size();
    for (GameObject* root : roots)
        DepthFirst(*root, [&](GameObject& node) {
            for (const auto& component : node._components) _hookOrder.emplace_back(component.get());
        });
    const size_t destroyFrom = _hookOrder.size();
    for (GameObject* root : roots)
        ChildrenFirst(*root, [&](GameObject& node) {
            for (const auto& component : node._components) _hookOrder.emplace_back(component.get());
        });
    const size_t end = _hookOrder.size();
    for (size_t i = disableFrom; i < destroyFrom; ++i)
        if (Component* component = _hookOrder[i].Get()) RunDisable(*component);
    for (size_t i = destroyFrom; i < end; ++i) {
        Component* component = _hookOrder[i].Get();
        if (component != nullptr && component->_awoken) component->OnDestroy();
    }
    _hookOrder.resize(disableFrom);
}

void Scene::DestroyGameObjectNow(GameObject& object) {
    GameObject* const root = &object;
    RunDestructionHooks({&root, 1});
    std::unique_ptr<GameObject> owned = Detach(object);
    _dispatch.MarkDeparted();
    owned.reset();
}

void Scene::DestroyComponentNow(Component& component) {
    GameObject* owner = component.gameObject();
    RunDisable(component);
    if (component._awoken) component.OnDestroy();
    auto& list = owner->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
    _dispatch.MarkDeparted();
}

void Scene::ProcessDestroys() {
    // Destruction hooks may ask for more destruction; keep going until nothing is pending. A handle that no longer
    // resolves went with an object destroyed earlier in the batch (a component with its object, a child with its
    // parent).
    while (!_pendingDestroys.empty()) {
        _destroyBatch.swap(_pendingDestroys);
        for (ObjectHandle handle : _destroyBatch) {
            Object* object = ObjectTable::Resolve(handle);
            if (object == nullptr) continue;
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) DestroyGameObjectNow(*gameObject);
            else if (auto* component = dynamic_cast<Component*>(object)) DestroyComponentNow(*component);
        }
        _destroyBatch.clear();
    }
}

void Scene::RunPendingStarts() {
    for (int round = 0; round < START_ROUNDS && !_pendingStarts.empty(); ++round) {
        _startBatch.swap(_pendingStarts);
        std::vector<Component*>& due = _startsDue;
        due.clear();
        for (const Ref<Component>& ref : _startBatch) {
            Component* component = ref.Get();
            if (component == nullptr) continue;
            component->_startQueued = false;
            // One that was disabled or deactivated meanwhile is queued again by its next OnEnable.
            if (!component->_started && component->isActiveAndEnabled()) due.push_back(component);
        }
        _startBatch.clear();
        // A strict order (no two components tie), so a plain sort, which needs no buffer.
        std::sort(due.begin(), due.end(), [](const Component* a, const Component* b) {
            return DispatchLists::RunsBefore(*a, a->ExecutionOrder(), *b, b->ExecutionOrder());
        });
        // Nothing is freed before the frame ends, so the pointers stay valid; an earlier Start may still have
        // disabled or deactivated a later component.
        for (Component* component : due) {
            if (component->_started || !component->isActiveAndEnabled()) continue;
            component->_started = true;
            component->Start();
        }
    }
}

void Scene::OnMoved(GameObject& object) {
    SceneOrder::Placed(object);
    _dispatch.MarkReordered();
}

void Scene::Dispatch(FrameHook hook) {
    _dispatch.Refresh();
    // Components added during this pass join at the next one; destroyed ones stay valid until the frame ends.
    const std::vector<DispatchLists::Entry>& list = _dispatch.List(hook);
    for (size_t i = 0; i < list.size(); ++i) {
        // The components lie all over the heap: while this one runs, one some places on is asked for, and the
        // Transform of one half as far, asked for back then, which most hooks work on.
        if (i + 2 * DISPATCH_PREFETCH < list.size()) __builtin_prefetch(list[i + 2 * DISPATCH_PREFETCH].component);
        if (i + DISPATCH_PREFETCH < list.size()) __builtin_prefetch(list[i + DISPATCH_PREFETCH].component->transform());
        Component* component = list[i].component;
        if (!component->_started || !component->isActiveAndEnabled()) continue;
        switch (hook) {
            case HOOK_FIXED_UPDATE: component->FixedUpdate(); break;
            case HOOK_UPDATE: component->Update(); break;
            case HOOK_LATE_UPDATE: component->LateUpdate(); break;
            default: break;
        }
    }
}

void Scene::TickSystems(FramePhase phase) {
    if (_systemOrderDirty) {
        std::stable_sort(_systemOrder.begin(), _systemOrder.end(),
                         [](const SceneSystem* a, const SceneSystem* b) { return a->Priority() < b->Priority(); });
        _systemOrderDirty = false;
    }
    const uint32_t bit = PhaseBit(phase);
    // By index: a system created during a tick is appended and sorted in before the next phase.
    for (size_t i = 0; i < _systemOrder.size(); ++i) {
        SceneSystem* system = _systemOrder[i];
        if (system->Phases() & bit) system->Tick(phase);
    }
}

void Scene::Step(float realDelta) {
    MakeActive();
    _clock.BeginFrame(realDelta);
    TickSystems(FramePhase::Input);
    RunPendingStarts();
    while (_clock.TakeFixedStep()) {
        Dispatch(HOOK_FIXED_UPDATE);
        TickSystems(FramePhase::FixedStep);
    }
    _clock.EndFixedSteps();
    RunPendingStarts();
    Dispatch(HOOK_UPDATE);
    TickSystems(FramePhase::Scheduler);
    TickSystems(FramePhase::Animation);
    TickSystems(FramePhase::Tweens);
    Dispatch(HOOK_LATE_UPDATE);
    TickSystems(FramePhase::Render);
    TickSystems(FramePhase::EndOfFrame);
    ProcessDestroys();
}

void Scene::SendApplicationPause(bool paused) {
    for (Component* component : FindObjectsOfType<Component>()) {
        if (component->_awoken && IsLive(component)) component->OnApplicationPause(paused);
    }
}

void Scene::SendApplicationQuit() {
    for (Component* component : FindObjectsOfType<Component>(true)) {
        if (component->_awoken && IsLive(component)) component->OnApplicationQuit();
    }
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays,
                        std::optional<std::pair<Vector3, Quaternion>> worldPlacement) {
    return Scene::InstantiateCopy(original, parent, worldPositionStays, worldPlacement);
}

GameObject* Scene::InstantiateCopy(const GameObject& original, Transform* parent, bool worldPositionStays,
                                   const std::optional<std::pair<Vector3, Quaternion>>& worldPlacement) {
    GameObject* parentObject = parent != nullptr ? parent->gameObject() : nullptr;
    Scene* scene = parentObject != nullptr ? parentObject->scene() : Scene::Active();
    if (parentObject == nullptr && scene == nullptr) {
        Log::Error("scene", "Instantiate of '" + original.name() + "' needs a parent or an active scene");
        return nullptr;
    }
    const Vector3 originalWorldPosition = original.transform()->position();
    const Quaternion originalWorldRotation = original.transform()->rotation();

    std::unique_ptr<GameObject> copy;
    {
        CloneContext context;
        struct Cloner {
            CloneContext& context;
            std::unique_ptr<GameObject> Clone(const GameObject& source) {
                std::unique_ptr<GameObject> node(new GameObject(source.name(), nullptr));
                node->_tag = source._tag;
                node->_activeSelf = source._activeSelf;
                context.MapCopy(source, *node);
                node->_components.reserve(source._components.size());
                node->_children.reserve(source._children.size());
                for (const auto& component : source._components) {
                    std::unique_ptr<Component> componentCopy = component->_clone(*component);
                    context.MapCopy(*component, *componentCopy);
                    componentCopy->_gameObject = node.get();
                    componentCopy->_attachOrder = node->_componentsAttached++;
                    if (node->_transform == nullptr) node->_transform = dynamic_cast<Transform*>(componentCopy.get());
                    componentCopy->_transform = node->_transform;
                    node->_components.push_back(std::move(componentCopy));
                }
                for (const auto& child : source._children) {
                    std::unique_ptr<GameObject> childCopy = Clone(*child);
                    childCopy->_parent = node.get();
                    node->_children.push_back(std::move(childCopy));
                }
                return node;
            }
        };
        copy = Cloner{context}.Clone(original);
        context.RemapAndClose();
    }
    copy->_name = original.name() + "(Clone)";

    GameObject* raw = copy.get();
    raw->_parent = parentObject;
    DepthFirst(*raw, [scene](GameObject& node) {
        node._scene = scene;
        node._activeInHierarchy = false;
    });
    if (parentObject != nullptr) parentObject->_children.push_back(std::move(copy));
    else scene->_roots.push_back(std::move(copy));

    // A copy at the root stands where its original stands in the world, whatever the original's parent was.
    Transform* transform = raw->transform();
    if (worldPlacement) transform->SetPositionAndRotation(worldPlacement->first, worldPlacement->second);
    else if (worldPositionStays || parentObject == nullptr)
        transform->SetPositionAndRotation(originalWorldPosition, originalWorldRotation);

    if (scene == nullptr) {
        Scene::RefreshTemplateFlags(*raw);
        return raw;
    }
    SceneOrder::Placed(*raw);
    DepthFirst(*raw, [scene](GameObject& node) {
        for (const auto& component : node._components) scene->_dispatch.Join(*component);
    });
    if (raw->activeSelf() && ParentActive(*raw)) scene->RunActivation(*raw);
    return raw;
}

}  // namespace Orvane::Platform
