#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Orvane::Platform {

class Scene;

// A named node of the scene with an ordered list of components (its Transform first) and ordered children.
// Objects created while a scene is active belong to it; templates (CreateTemplate) belong to no scene, run no
// lifecycle and serve only as originals for Instantiate. Queries on a template ignore its active flags, since a
// template is usually kept inactive.
class GameObject final : public Object {
public:
    // A new root object in the active scene, or a child of `parent` (in the parent's scene or template).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // A detached template root, owned by the caller.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform* transform() const { return _transform; }
    GameObject* parent() const { return _parent; }
    Scene* scene() const { return _scene; }
    bool IsTemplate() const { return _scene == nullptr; }
    bool IsDestroyRequested() const override;
    // Grows every time the object stops being active in the hierarchy; timers started before a change are stale.
    uint32_t deactivationCount() const { return _deactivationCount; }
    // Compares as the objects of a scene stand in scene order (roots in order, each depth-first): a lower value comes
    // first. The value itself changes as the scene changes; 0 for a template.
    uint64_t sceneOrder() const { return _sceneOrder; }

    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : _components)
            if (auto* typed = dynamic_cast<T*>(component.get())) result.push_back(typed);
        return result;
    }
    // Depth-first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !CountsAsActive()) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : _children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* node = this; node != nullptr; node = node->_parent) {
            if (!includeInactive && !node->CountsAsActive()) continue;
            if (T* found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Scene;
    friend class SceneOrder;
    friend class Transform;
    friend class Component;

    GameObject(std::string name, Scene* scene);
    void RequestDestroy() override;
    bool CountsAsActive() const { return _activeInHierarchy || IsTemplate(); }

    template <class T>
    void CollectInChildren(std::vector<T*>& result, bool includeInactive) const {
        if (!includeInactive && !CountsAsActive()) return;
        for (const auto& component : _components)
            if (auto* typed = dynamic_cast<T*>(component.get())) result.push_back(typed);
        for (const auto& child : _children) child->CollectInChildren(result, includeInactive);
    }

    Component* Attach(std::unique_ptr<Component> component);

    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    uint32_t _deactivationCount = 0;
    uint32_t _componentsAttached = 0;  // numbers the components in the order they joined
    uint64_t _sceneOrder = 0;
    Scene* _scene;
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

namespace Detail {
// The per-frame hooks T overrides. As a friend of Component this sees the base hooks; a hook that T (or a class
// between) redeclares private or protected is out of its reach, which shows just as well that T overrides it. Works
// for final classes too.
template <class T>
struct FrameHookTraits {
    using BaseHook = void (Component::*)();
    static constexpr uint8_t hooks = [] {
        uint8_t found = HOOK_NONE;
        if constexpr (!requires { &T::FixedUpdate; }) found |= HOOK_FIXED_UPDATE;
        else if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), BaseHook>) found |= HOOK_FIXED_UPDATE;
        if constexpr (!requires { &T::Update; }) found |= HOOK_UPDATE;
        else if constexpr (!std::is_same_v<decltype(&T::Update), BaseHook>) found |= HOOK_UPDATE;
        if constexpr (!requires { &T::LateUpdate; }) found |= HOOK_LATE_UPDATE;
        else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), BaseHook>) found |= HOOK_LATE_UPDATE;
        return found;
    }();
};
}  // namespace Detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    static_assert(std::is_copy_constructible_v<T>, "components must be copyable so templates can be instantiated");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Component& base = *component;
    base._clone = [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
    };
    base._frameHooks = Detail::FrameHookTraits<T>::hooks;
    return static_cast<T*>(Attach(std::move(component)));
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject != nullptr ? _gameObject->GetComponent<T>() : nullptr;
}

}  // namespace Orvane::Platform
