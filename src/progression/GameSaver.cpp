#include "progression/GameSaver.h"

#include <exception>
#include <optional>
#include <nlohmann/json.hpp>

#include "platform/base/PlayerNotice.h"
#include "platform/prefs/Preferences.h"
#include "progression/ADataManager.h"
#include "progression/DamagedEntries.h"

namespace Orvane {

namespace {

using Json = nlohmann::ordered_json;

std::string UnreadableReason(const std::string& text) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return "it is not valid JSON";
    try {
        json.get<GameData>();
    } catch (const std::exception& exception) {
        return exception.what();
    }
    return {};
}

}  // namespace

void GameSaver::SaveAllData() {
    OnBeforeSave.Raise();
    ADataManager::SetObject<GameData, Json>(fileKey, data);
    // In the main database file at once: damage to the write-ahead log must not take the customization with it.
    ADataManager::ForceSave();
}

std::string GameSaver::DamagedKey(int copy) { return DamagedEntries::CopyKey(fileKey, copy); }

void GameSaver::OnApplicationPause(bool) { SaveAllData(); }

void GameSaver::Awake() {
    NQSingleton<GameSaver>::Awake();
    // A duplicate, already on its way out, still reloads the stored document over the one in memory.
    LoadData();
}

void GameSaver::OnApplicationQuit() {
    NQSingleton<GameSaver>::OnApplicationQuit();
    SaveAllData();
}

void GameSaver::LoadData() {
    data = KeepDamagedDocument() ? GameData{} : ADataManager::GetObject<GameData, Json>(fileKey, "{}");
}

bool GameSaver::KeepDamagedDocument() {
    const std::optional<Platform::Preferences::StoredRow> row =
        Platform::Preferences::Shared().ReadRow(ADataManager::GetKey(fileKey));
    if (!row) return false;
    // Only a text can hold the document; any other kind is kept aside as it is, never as an empty text.
    const std::string reason = row->kind == "string" && row->type == "text"
                                   ? UnreadableReason(row->bytes)
                                   : "it is stored as " + DamagedEntries::Describe(fileKey) + ", not as a text";
    if (reason.empty()) return false;
    const int before = CopyCount();
    const std::string backup = DamagedEntries::Keep(fileKey);
    // The same damaged document read again (a second saver before any save) was reported already.
    if (!backup.empty() && CopyCount() == before) return true;
    Platform::PlayerNotice::Post(
        "save", "The saved customization '" + ADataManager::GetKey(fileKey) + "' cannot be read (" + reason + ")" +
                    (backup.empty() ? std::string("; no copy of it could be kept")
                                    : "; a copy of it is kept as '" + ADataManager::GetKey(backup) + "'") +
                    " and the customization starts from its defaults.");
    return true;
}

int GameSaver::CopyCount() {
    int count = 0;
    while (ADataManager::HasKey(DamagedKey(count + 1))) ++count;
    return count;
}

}  // namespace Orvane
