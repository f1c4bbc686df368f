/*
 * Opens the local event log and records one activation, provided there is a live root and a
 * configured application id.
 */
#include "services/FBManager.h"

#include "services/NQManager.h"

namespace Orvane::GameShell {

void FBManager::Awake() {
    const NQManager* root = Root();
    if (root == nullptr) return;
    if (root->config().FbAppId.empty()) {
        NQConfig::LogWarning("[Facebook] not init");
        return;
    }
    // A repeated call must not record the activation twice.
    if (_initialized) return;
    _sdk = Platform::EventLog::InDataDirectory(FILE_NAME);
    _initialized = true;
    _sdk.Record("activate_app");
}

}  // namespace Orvane::GameShell
