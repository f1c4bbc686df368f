/*
 * Handles a component's enabled state and destroy requests, passing hooks and destruction on to
 * the scene. A component without a scene, as in a template, runs no hooks here and refuses to be
 * destroyed.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

// Object, awake and start state are left at their defaults, so a copy begins unattached and has
// its lifecycle ahead of it.
Component::Component(const Component& other)
    : Object(other), _clone(other._clone), _frameHooks(other._frameHooks), _enabled(other._enabled) {}

bool Component::IsDestroyRequested() const {
    return _destroyRequested || (_gameObject != nullptr && _gameObject->IsDestroyRequested());
}

void Component::RefreshActiveAndEnabled() {
    _activeAndEnabled = _enabled && _awoken && _gameObject != nullptr && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Refreshed before the hooks run, so code called from them already sees the new state.
    RefreshActiveAndEnabled();
    Scene* scene = _gameObject != nullptr ? _gameObject->scene() : nullptr;
    if (scene == nullptr || !_awoken || !_gameObject->activeInHierarchy()) return;
    if (enabled) scene->RunEnable(*this);
    else scene->RunDisable(*this);
}

void Component::RequestDestroy() {
    Scene* scene = _gameObject != nullptr ? _gameObject->scene() : nullptr;
    if (scene == nullptr) {
        Log::Warning("scene", "Destroy ignored for a component of a template: templates belong to their owner");
        return;
    }
    if (_gameObject->transform() == this) {
        Log::Warning("scene", "Destroy ignored for the Transform of '" + _gameObject->name() +
                                  "': destroy its GameObject instead");
        return;
    }
    scene->QueueDestroy(*this);
}

}  // namespace Orvane::Platform
