/*
 * Forwards a check to the registered service, which is not owned here and must unregister before
 * it is destroyed.
 */
#include "services/IConnectionCheck.h"

namespace Orvane::GameShell {

IConnectionCheck* IConnectionCheck::_current = nullptr;

void IConnectionCheck::SetCurrent(IConnectionCheck* service) { _current = service; }

void IConnectionCheck::Check() {
    if (_current != nullptr) _current->CheckInternet();
}

}  // namespace Orvane::GameShell
