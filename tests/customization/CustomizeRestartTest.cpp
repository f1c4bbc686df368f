#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/prefs/Preferences.h"
#include "progression/ADataManager.h"
#include "progression/GameSaver.h"
#include "support/GameProcess.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Testing {
namespace {

// The saved customization in the data directory, read as the game reads it.
std::string SavedDocument(const std::filesystem::path& directory) {
    Platform::Preferences::Shared().Open(directory);
    const std::string text = ADataManager::GetString(GameSaver::fileKey);
    Platform::Preferences::Shared().Close();
    return text;
}

// The bot customizes between games of one process; the next process starts with the very same panels and saves
// them back unchanged.
TEST(CustomizeRestartTest, ThePanelsCustomizedByOneProcessAreWhatTheNextOneSavesBack) {
    TemporaryDirectory data;
    const std::string dir = " --data-dir " + data.path().string();
    ASSERT_EQ(RunGame("--headless --autoplay --games 4 --seed 7" + dir).exitCode, 0);
    const std::string customized = SavedDocument(data.path());
    const nlohmann::json document = nlohmann::json::parse(customized, nullptr, false);
    ASSERT_TRUE(document.is_object()) << customized;
    ASSERT_NE(document["monsterPanelData"]["diceConfig"]["pattern"],
              nlohmann::json::parse("[0,3,5,8,10,1,0,3,0,3,0,3]"))
        << "the bot changed a monster face";

    ASSERT_EQ(RunGame("--headless --frames 2" + dir).exitCode, 0);
    EXPECT_EQ(SavedDocument(data.path()), customized);
}

}  // namespace
}  // namespace Orvane::Testing
