#include "services/MmpManager.h"

#include "services/NQManager.h"

namespace Orvane::GameShell {

void MmpManager::Awake() {
    NQManager* root = Root();
    if (root == nullptr) return;
    root->SetMmpManager(this);
    _attribution = Platform::EventLog::InDataDirectory(FILE_NAME);
}

void MmpManager::Init() {
    if (_init) return;
    _init = true;
    for (const std::string& name : _waiting) _attribution.Record(name);
    _waiting.clear();
    OnMmpsInit.Raise();
}

void MmpManager::SendEvent(const std::string& name) {
    // Without the attribution service switched on there is nobody to send to.
    if (!NQMANAGER || !NQMANAGER->config().MmpTenjin) return;
    if (_init) _attribution.Record(name);
    else _waiting.push_back(name);
}

}  // namespace Orvane::GameShell
