/*
 * Passes events and consent on to the attribution components that Awake collects. Events sent
 * before Init wait in a queue, which Init sends in order once the components are started.
 */
#include "services/MmpManager.h"

#include "platform/scene/GameObject.h"
#include "services/NQManager.h"
#include "services/TenjinManager.h"

namespace Orvane::GameShell {

void MmpManager::Awake() {
    NQManager* root = Root();
    if (root == nullptr) return;
    root->SetMmpManager(this);
    // With the option off the list stays empty, and SendEvent then drops events instead of
    // queueing them.
    if (!root->config().MmpTenjin) return;
    if (auto* tenjin = gameObject()->GetComponent<TenjinManager>()) _components.emplace_back(tenjin);
}

void MmpManager::Init() {
    if (_init) return;
    // Set before the queue is sent, or SendEvent would append each name to _waiting again while
    // the loop below walks it.
    _init = true;
    for (const Platform::Ref<MmpBaseManager>& component : _components) {
        if (!component) continue;
        component->gameObject()->SetActive(true);
        component->Init();
    }
    for (const std::string& name : _waiting) SendEvent(name);
    _waiting.clear();
    OnMmpsInit.Raise();
}

void MmpManager::SendEvent(const std::string& name) {
    if (_components.empty()) return;
    if (!_init) {
        _waiting.push_back(name);
        return;
    }
    for (const Platform::Ref<MmpBaseManager>& component : _components)
        if (component) component->SendEvent(name);
}

void MmpManager::SetConsent(bool consent) {
    // Consent is not queued: it reaches the components at once, even before Init.
    for (const Platform::Ref<MmpBaseManager>& component : _components)
        if (component) component->SetConsent(consent);
}

const Platform::EventLog& MmpManager::sentEvents() const {
    // Static, so the returned reference stays valid after the call.
    static const Platform::EventLog NONE;
    for (const Platform::Ref<MmpBaseManager>& component : _components)
        if (const auto* tenjin = dynamic_cast<const TenjinManager*>(component.Get())) return tenjin->sentEvents();
    return NONE;
}

}  // namespace Orvane::GameShell
