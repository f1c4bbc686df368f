#include "progression/GameSaver.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "progression/ADataManager.h"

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
}

std::string GameSaver::DamagedKey(int copy) {
    std::string key = std::string(fileKey) + "_damaged";
    if (copy > 1) key += "_" + std::to_string(copy);
    return key;
}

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
    KeepDamagedDocument();
    data = ADataManager::GetObject<GameData, Json>(fileKey, "{}");
}

void GameSaver::KeepDamagedDocument() {
    if (!ADataManager::HasKey(fileKey)) return;
    const std::string text = ADataManager::GetString(fileKey);
    const std::string reason = UnreadableReason(text);
    if (reason.empty()) return;

    int copy = 1;
    for (; ADataManager::HasKey(DamagedKey(copy)); ++copy) {
        if (ADataManager::GetString(DamagedKey(copy)) == text) return;
    }
    const std::string backup = DamagedKey(copy);
    ADataManager::SetString(backup, text);
    ADataManager::ForceSave();
    Platform::Log::Error("save", "the saved customization '" + ADataManager::GetKey(fileKey) + "' cannot be read (" +
                                     reason + "); a copy of it is kept as '" + ADataManager::GetKey(backup) +
                                     "' and the customization starts from its defaults");
}

}  // namespace Orvane
