/*
 * Installs this component as the current connection check when Root() exists, and clears it on
 * destruction.
 */
#include "services/NoInternetManager.h"

namespace Orvane::GameShell {

void NoInternetManager::Awake() {
    if (Root() != nullptr) IConnectionCheck::SetCurrent(this);
}

void NoInternetManager::OnDestroy() {
    if (Root() != nullptr) IConnectionCheck::SetCurrent(nullptr);
    BaseManager::OnDestroy();
}

}  // namespace Orvane::GameShell
