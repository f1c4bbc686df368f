#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace Orvane::Platform {

namespace {
Scene* activeScene = nullptr;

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

void SetActiveFlags(GameObject& node, bool parentActive, std::vector<GameObject*>& changed);
}  // namespace

Scene::Scene() : _previousActive(activeScene) { activeScene = this; }

Scene::~Scene() {
    MakeActive();
    _tearingDown = true;
    for (auto& root : _roots) RunDestroyHooks(*root);
    _roots.clear();
    _pendingStarts.clear();
    _systemOrder.clear();
    _systems.clear();
    activeScene = _previousActive != this ? _previousActive : nullptr;
    if (activeScene != nullptr && activeScene->_tearingDown) activeScene = nullptr;
}

Scene* Scene::Active() { return activeScene; }
void Scene::MakeActive() { activeScene = this; }

void Scene::OnComponentAttached(Component& component) {
    MarkStructureChanged();
    GameObject* owner = component.gameObject();
    if (_tearingDown || owner == nullptr || !owner->activeInHierarchy()) return;
    RunAwake(component);
    if (component._enabled && owner->activeInHierarchy()) RunEnable(component);
}

void Scene::RunAwake(Component& component) {
    if (component._awoken) return;
    component._awoken = true;
    _pendingStarts.emplace_back(&component);
    component.Awake();
}

void Scene::RunEnable(Component& component) {
    if (component._enableCalled || !component._awoken) return;
    component._enableCalled = true;
    component.OnEnable();
}

void Scene::RunDisable(Component& component) {
    if (!component._enableCalled) return;
    component._enableCalled = false;
    component.OnDisable();
}

namespace {
void SetActiveFlags(GameObject& node, bool parentActive, std::vector<GameObject*>& changed) {
    const bool active = parentActive && node.activeSelf();
    if (active != node.activeInHierarchy()) changed.push_back(&node);
    for (const auto& child : node.children()) SetActiveFlags(*child, active, changed);
}
}  // namespace

void Scene::RunActivation(GameObject& root) {
    std::vector<GameObject*> changed;
    SetActiveFlags(root, root.parent() == nullptr || root.parent()->activeInHierarchy(), changed);
    for (GameObject* node : changed) node->_activeInHierarchy = true;
    std::vector<Ref<GameObject>> order(changed.begin(), changed.end());
    for (const Ref<GameObject>& nodeRef : order) {
        GameObject* node = nodeRef.Get();
        if (node == nullptr) continue;
        for (size_t i = 0; i < node->_components.size() && node->activeInHierarchy(); ++i) {
            Component& component = *node->_components[i];
            RunAwake(component);
            if (component._enabled && node->activeInHierarchy()) RunEnable(component);
        }
    }
}

void Scene::RunDeactivation(GameObject& root) {
    std::vector<GameObject*> changed;
    SetActiveFlags(root, root.parent() == nullptr || root.parent()->activeInHierarchy(), changed);
    for (GameObject* node : changed) {
        node->_activeInHierarchy = false;
        ++node->_deactivationCount;
    }
    std::vector<Ref<GameObject>> order(changed.begin(), changed.end());
    for (const Ref<GameObject>& nodeRef : order) {
        GameObject* node = nodeRef.Get();
        if (node == nullptr) continue;
        for (size_t i = 0; i < node->_components.size(); ++i) RunDisable(*node->_components[i]);
    }
}

void Scene::RefreshTemplateFlags(GameObject& object) {
    std::vector<GameObject*> changed;
    SetActiveFlags(object, object.parent() == nullptr || object.parent()->activeInHierarchy(), changed);
    for (GameObject* node : changed) node->_activeInHierarchy = !node->_activeInHierarchy;
}

void Scene::QueueDestroy(Object& object) {
    if (_tearingDown) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DepthFirst(*gameObject, [](GameObject& node) {
            node._destroyRequested = true;
            for (auto& component : node._components) component->_destroyRequested = true;
        });
    }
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

void Scene::RunDestroyHooks(GameObject& object) {
    // Disable first (parents first, as deactivation does), then destruction hooks children first.
    DepthFirst(object, [this](GameObject& node) {
        if (!node.activeInHierarchy()) return;
        for (size_t i = 0; i < node._components.size(); ++i) RunDisable(*node._components[i]);
    });
    ChildrenFirst(object, [](GameObject& node) {
        for (size_t i = 0; i < node._components.size(); ++i) {
            Component& component = *node._components[i];
            if (component._awoken) component.OnDestroy();
        }
    });
}

void Scene::DestroyGameObjectNow(GameObject& object) {
    RunDestroyHooks(object);
    std::unique_ptr<GameObject> owned = Detach(object);
    MarkStructureChanged();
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
    MarkStructureChanged();
}

void Scene::ProcessDestroys() {
    // Destruction hooks may ask for more destruction; keep going until nothing is pending.
    while (!_pendingDestroys.empty()) {
        std::vector<ObjectHandle> batch;
        batch.swap(_pendingDestroys);
        for (ObjectHandle handle : batch) {
            Object* object = ObjectTable::Resolve(handle);
            if (object == nullptr) continue;
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) DestroyGameObjectNow(*gameObject);
            else if (auto* component = dynamic_cast<Component*>(object)) DestroyComponentNow(*component);
        }
    }
}

void Scene::RunPendingStarts() {
    // Start hooks may create components that are due in the same pass; a few rounds settle every realistic cascade.
    for (int round = 0; round < 8 && !_pendingStarts.empty(); ++round) {
        std::vector<Ref<Component>> batch;
        batch.swap(_pendingStarts);
        std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
            const int orderA = a ? a->ExecutionOrder() : 0, orderB = b ? b->ExecutionOrder() : 0;
            return orderA < orderB;
        });
        bool startedAny = false;
        std::vector<Ref<Component>> waiting;
        for (const Ref<Component>& ref : batch) {
            Component* component = ref.Get();
            if (component == nullptr || component->_started) continue;
            if (!component->isActiveAndEnabled()) {
                waiting.push_back(ref);
                continue;
            }
            component->_started = true;
            startedAny = true;
            component->Start();
        }
        _pendingStarts.insert(_pendingStarts.begin(), waiting.begin(), waiting.end());
        if (!startedAny) break;
    }
}

void Scene::RebuildDispatchLists() {
    struct Entry {
        int order;
        Component* component;
    };
    std::vector<Entry> entries[3];
    for (auto& root : _roots) {
        DepthFirst(*root, [&](GameObject& node) {
            for (auto& component : node._components) {
                const uint8_t hooks = component->_frameHooks;
                if (hooks == kHookNone) continue;
                const int order = component->ExecutionOrder();
                if (hooks & kHookFixedUpdate) entries[0].push_back({order, component.get()});
                if (hooks & kHookUpdate) entries[1].push_back({order, component.get()});
                if (hooks & kHookLateUpdate) entries[2].push_back({order, component.get()});
            }
        });
    }
    for (int i = 0; i < 3; ++i) {
        std::stable_sort(entries[i].begin(), entries[i].end(),
                         [](const Entry& a, const Entry& b) { return a.order < b.order; });
        _dispatch[i].clear();
        for (const Entry& entry : entries[i]) _dispatch[i].push_back(entry.component);
    }
    _structureDirty = false;
}

void Scene::Dispatch(FrameHook hook) {
    if (_structureDirty) RebuildDispatchLists();
    const int list = hook == kHookFixedUpdate ? 0 : (hook == kHookUpdate ? 1 : 2);
    // Components added during this pass join at the next rebuild; destroyed ones stay valid until the frame ends.
    for (Component* component : _dispatch[list]) {
        if (!component->_started || !component->isActiveAndEnabled()) continue;
        switch (hook) {
            case kHookFixedUpdate: component->FixedUpdate(); break;
            case kHookUpdate: component->Update(); break;
            case kHookLateUpdate: component->LateUpdate(); break;
            default: break;
        }
    }
}

void Scene::TickSystems(FramePhase phase) {
    const uint32_t bit = PhaseBit(phase);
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
        Dispatch(kHookFixedUpdate);
        TickSystems(FramePhase::FixedStep);
    }
    _clock.EndFixedSteps();
    RunPendingStarts();
    Dispatch(kHookUpdate);
    TickSystems(FramePhase::Scheduler);
    TickSystems(FramePhase::Animation);
    TickSystems(FramePhase::Tweens);
    Dispatch(kHookLateUpdate);
    TickSystems(FramePhase::Render);
    TickSystems(FramePhase::EndOfFrame);
    ProcessDestroys();
    _clock.EndFrame();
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
                for (const auto& component : source._components) {
                    std::unique_ptr<Component> componentCopy = component->_clone(*component);
                    context.MapCopy(*component, *componentCopy);
                    componentCopy->_gameObject = node.get();
                    if (node->_transform == nullptr) node->_transform = dynamic_cast<Transform*>(componentCopy.get());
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

    Transform* transform = raw->transform();
    if (worldPlacement) transform->SetPositionAndRotation(worldPlacement->first, worldPlacement->second);
    else if (worldPositionStays) transform->SetPositionAndRotation(originalWorldPosition, originalWorldRotation);

    if (scene == nullptr) {
        Scene::RefreshTemplateFlags(*raw);
        return raw;
    }
    scene->MarkStructureChanged();
    if (raw->activeSelf() && (parentObject == nullptr || parentObject->activeInHierarchy())) scene->RunActivation(*raw);
    return raw;
}

}  // namespace Orvane::Platform
