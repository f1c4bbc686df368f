/*
 * Holds the references the service layer shares and finds the root a service belongs to.
 */
#include "services/BaseManager.h"

#include "platform/scene/GameObject.h"
#include "services/NQManager.h"

namespace Orvane::GameShell {

Platform::Ref<NQManager> BaseManager::NQMANAGER;
Platform::Ref<Platform::Component> BaseManager::CROSSPROMO;

NQManager* BaseManager::Root() const {
    NQManager* root = gameObject()->GetComponentInParent<NQManager>(true);
    // A root found above that is not the registered instance counts as none.
    return root != nullptr && NQManager::instance == root ? root : nullptr;
}

}  // namespace Orvane::GameShell
