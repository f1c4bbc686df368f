/*
 * Builds GameObjects, attaches components to them and passes activation and destruction on to
 * their Scene. Create hangs a new node under its parent or among the scene's roots, then adds a
 * Transform through Attach, which reports it to the scene if there is one. SetActive and
 * RequestDestroy only decide whether something has to happen; the scene runs the hooks and frees
 * the object later. A null _scene marks a template.
 */
#include "platform/scene/GameObject.h"

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneOrder.h"

namespace Orvane::Platform {

GameObject::GameObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene) {}

GameObject::~GameObject() {
    // Children first, then components in reverse, so nothing outlives what it belongs to.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* parentObject = parent != nullptr ? parent->gameObject() : nullptr;
    Scene* scene = parentObject != nullptr ? parentObject->_scene : Scene::Active();
    if (parentObject == nullptr && scene == nullptr) {
        Log::Error("scene", "GameObject::Create without a parent needs an active scene");
        return nullptr;
    }
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
    GameObject* raw = object.get();
    // Parent, active flag and place in the tree are settled before the Transform is added: Attach
    // reports it to the scene, which reads the flag and may run Awake and OnEnable at once.
    raw->_parent = parentObject;
    raw->_activeInHierarchy = parentObject == nullptr || parentObject->_activeInHierarchy;
    if (parentObject != nullptr) parentObject->_children.push_back(std::move(object));
    else scene->_roots.push_back(std::move(object));
    if (scene != nullptr) SceneOrder::Placed(*raw);
    raw->AddComponent<Transform>();
    return raw;
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), nullptr));
    object->AddComponent<Transform>();
    return object;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    raw->_attachOrder = _componentsAttached++;
    _components.push_back(std::move(component));
    // The first Transform attached becomes the node's own; set before the next line, it also ends
    // up pointing to itself.
    if (_transform == nullptr) _transform = dynamic_cast<Transform*>(raw);
    raw->_transform = _transform;
    if (_scene != nullptr) _scene->OnComponentAttached(*raw);
    return raw;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    const bool parentActive = _parent == nullptr || _parent->_activeInHierarchy;
    const bool nowActive = active && parentActive;
    // Under an inactive parent, SetActive(true) changes only _activeSelf: nowActive is false, as
    // is _activeInHierarchy, so no hook runs until the parent is activated.
    if (nowActive == _activeInHierarchy) return;
    if (_scene == nullptr) {
        Scene::RefreshTemplateFlags(*this);
        return;
    }
    if (nowActive) _scene->RunActivation(*this);
    else _scene->RunDeactivation(*this);
}

bool GameObject::IsDestroyRequested() const {
    for (const GameObject* node = this; node != nullptr; node = node->_parent)
        if (node->_destroyRequested) return true;
    return false;
}

void GameObject::RequestDestroy() {
    if (_scene == nullptr) {
        Log::Warning("scene", "Destroy ignored for template '" + _name + "': templates belong to their owner");
        return;
    }
    _scene->QueueDestroy(*this);
}

}  // namespace Orvane::Platform
