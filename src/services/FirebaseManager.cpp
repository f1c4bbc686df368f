/*
 * Decides at start whether analytics events can be kept on disk, judging by the folder that holds
 * the preferences database.
 */
#include "services/FirebaseManager.h"

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/prefs/Preferences.h"

namespace Orvane::GameShell {

void FirebaseManager::Start() {
    if (Root() == nullptr) return;
    const std::filesystem::path& database = Platform::Preferences::Shared().databasePath();
    std::error_code error;
    // With the error_code overload a failed lookup gives false instead of throwing.
    _available = !database.empty() && std::filesystem::is_directory(database.parent_path(), error);
    if (!_available)
        Platform::Log::Warning("services", "[Firebase] no data directory: analytics events are kept for this run only");
}

}  // namespace Orvane::GameShell
