#pragma once

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Orvane::Platform::ExecuteEvents {

// True when a component of `object` implementing Handler is active and enabled.
template <class Handler>
bool Handles(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const auto& component : object.components())
        if (dynamic_cast<Handler*>(component.get()) != nullptr && component->isActiveAndEnabled()) return true;
    return false;
}

// The nearest of `start` and its ancestors that handles the event; none if nobody does.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* node = start; node != nullptr; node = node->parent())
        if (Handles<Handler>(*node)) return node;
    return nullptr;
}

// Calls `call(handler)` on every handling component of `object`. Components listed first, so handlers that add or
// remove components do not disturb the pass.
template <class Handler, class Call>
bool Execute(GameObject* object, const Call& call) {
    if (object == nullptr || !Handles<Handler>(*object)) return false;
    std::vector<Ref<Component>> receivers;
    for (const auto& component : object->components())
        if (dynamic_cast<Handler*>(component.get()) != nullptr) receivers.emplace_back(component.get());
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (component != nullptr && component->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(component));
    }
    return true;
}

// Executes on the nearest handler from `start` up; returns the object that handled it, or none.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, const Call& call) {
    GameObject* handler = FindHandler<Handler>(start);
    Execute<Handler>(handler, call);
    return handler;
}

}  // namespace Orvane::Platform::ExecuteEvents
