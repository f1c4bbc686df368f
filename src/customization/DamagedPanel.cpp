/*
 * Turns a rejected panel record into JSON text, stores it under the first key that is free or
 * already holds that text, and logs the key and the reason.
 */
#include "customization/DamagedPanel.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "progression/ADataManager.h"
#include "progression/GameSaver.h"

namespace Orvane {

std::string DamagedPanel::Key(std::string_view panel, int copy) {
    std::string key = std::string(GameSaver::fileKey) + "_" + std::string(panel) + "_damaged";
    if (copy > 1) key += "_" + std::to_string(copy);
    return key;
}

void DamagedPanel::KeepAside(std::string_view panel, const PanelData& record, const std::string& problem) {
    const std::string text = nlohmann::ordered_json(record).dump();
    int copy = 1;
    // Different records never overwrite each other: if copy 1 holds other text and copy 2 is free,
    // the loop stops at 2. It also stops at identical text, which is then not written again.
    for (; ADataManager::HasKey(Key(panel, copy)) && ADataManager::GetString(Key(panel, copy)) != text; ++copy) {
    }
    if (!ADataManager::HasKey(Key(panel, copy))) {
        ADataManager::SetString(Key(panel, copy), text);
        ADataManager::ForceSave();
    }
    Platform::Log::Error("save", "the saved " + std::string(panel) + " cannot be used (" + problem +
                                     "); it is kept as '" + ADataManager::GetKey(Key(panel, copy)) +
                                     "' and the panel starts from its defaults");
}

}  // namespace Orvane
