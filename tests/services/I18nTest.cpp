/*
 * Checks how language tables are loaded, how missing or malformed ones are reported and how labels
 * get their translation. The tests register JSON texts as resources, add the language service,
 * which reads them while it is being added, and then query it or create labels. That order
 * matters: tables come first, then the service, then labels. Where no translation is found, a
 * label or the service's lookup gives back the key, while the table component below it gives back
 * an empty text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "services/I18nElement.h"
#include "services/I18nManager.h"
#include "support/SceneFixture.h"

namespace Orvane::GameShell {
namespace {

// Language tables registered as text resources, over none of the shipped files.
class I18nTest : public Testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Clearing the assets and pointing the root at a folder that does not exist leaves just
        // the tables a test registers, so the shipped texts cannot fill a gap unnoticed.
        Platform::Resources::Clear();
        Platform::Resources::SetRoot(std::filesystem::path(ORVANE_RESOURCES_DIR) / "no-such-folder");
    }
    void TearDown() override {
        // The scene goes first, while its resources are still there. The real root is then
        // restored for tests that run later in the same process.
        SceneFixture::TearDown();
        Platform::Resources::Clear();
        Platform::Resources::SetRoot(ORVANE_RESOURCES_DIR);
    }
    static void AddTexts(const std::string& path, const std::string& json) {
        // The asset is named after the last part of the path: "I18n/EN" gives "EN". A path without
        // a slash is used whole, since npos + 1 wraps to 0.
        const std::string name = path.substr(path.rfind('/') + 1);
        Platform::Resources::AddAsset(path, std::make_unique<Platform::TextAsset>(name, json));
    }
    I18nManager* AddService() {
        Platform::GameObject* object = Create("I18n");
        auto* manager = object->AddComponent<I18nManager>();
        manager->i18NResourcesManager = object->AddComponent<I18nResourcesManager>();
        return manager;
    }
    Platform::Text* AddLabel(const std::string& text) {
        Platform::GameObject* object = Create("Label");
        auto* label = object->AddComponent<Platform::Text>();
        // Set before the element is added, because the element takes the label's text as its key
        // at that moment.
        label->SetText(text);
        object->AddComponent<I18nElement>();
        return label;
    }
};

TEST_F(I18nTest, EachLanguageFileIsATableAndItsBaseOnlyFillsTheKeysItLacks) {
    AddTexts("I18n/EN", R"({"PLAY": "Play", "BACK": "Back"})");
    AddTexts("I18n/FR", R"({"PLAY": "Jouer"})");
    AddTexts("I18nBase/EN", R"({"PLAY": "Start", "OK": "OK"})");
    const I18nResourcesManager& resources = *AddService()->i18NResourcesManager;

    ASSERT_NE(resources.GetStrings("EN"), nullptr);
    // "PLAY" is in both files and keeps "Play" over the base's "Start"; "OK" is only in the base
    // and is filled in.
    EXPECT_EQ(*resources.GetStrings("EN"),
              (I18nResourcesManager::Strings{{"BACK", "Back"}, {"OK", "OK"}, {"PLAY", "Play"}}));
    EXPECT_EQ(resources.GetString("PLAY", "FR"), "Jouer");
    EXPECT_EQ(resources.GetStrings("DE"), nullptr);
    // An unknown language gives an empty text without a log line, unlike a key missing from a
    // loaded language.
    EXPECT_EQ(resources.GetString("PLAY", "DE"), "");
    EXPECT_FALSE(log.Contains("Couldn't find")) << "a language that is not loaded says nothing";
}

TEST_F(I18nTest, AMissingTranslationIsLoggedAndShowsItsKey) {
    AddTexts("I18n/EN", R"({"PLAY": "Play"})");
    const I18nManager& manager = *AddService();
    EXPECT_EQ(manager.GetString("PLAY"), "Play");
    EXPECT_EQ(manager.GetString("QUIT"), "QUIT");
    EXPECT_TRUE(log.Contains("[NQManager.i18nManager] Couldn't find the EN translation for \"QUIT\""));
}

TEST_F(I18nTest, FilesThatAreNotTablesOfTextsAreReportedAndWhatIsUsableIsKept) {
    AddTexts("I18n/EN", R"({"PLAY": "Play", "LIVES": 3, "BACK": ["Back"]})");
    AddTexts("I18n/FR", "not json");
    AddTexts("I18n/DE", R"(["Spielen"])");
    const I18nResourcesManager& resources = *AddService()->i18NResourcesManager;
    // A bad entry costs only itself: the number and the array are dropped and "PLAY" stays. A file
    // that is not an object is rejected whole, so its language has no table at all.
    EXPECT_EQ(*resources.GetStrings("EN"), (I18nResourcesManager::Strings{{"PLAY", "Play"}}));
    EXPECT_EQ(resources.GetStrings("FR"), nullptr);
    EXPECT_EQ(resources.GetStrings("DE"), nullptr);
    EXPECT_TRUE(log.Contains("the text of \"LIVES\" in EN is not a string"));
    EXPECT_TRUE(log.Contains("the texts of FR are not a JSON object of key to text"));
    EXPECT_TRUE(log.Contains("the texts of DE are not a JSON object of key to text"));
}

// Every text used to turn up blank, with no line saying why.
TEST_F(I18nTest, AMissingOrUnreadableEnglishFileIsReportedAndTheTextsShowTheirKeys) {
    for (const char* english : {"", "[\"not a table\"]"}) {
        SCOPED_TRACE(english);
        // Each round starts without the previous round's tables, and the log is cleared as well,
        // so the message has to come from this round's service.
        Platform::Resources::Clear();
        AddTexts("I18n/FR", R"({"PLAY": "Jouer"})");
        if (*english != '\0') AddTexts("I18n/EN", english);
        log.Clear();
        I18nManager* manager = AddService();
        EXPECT_TRUE(log.Contains("resources/I18n/EN.json is missing or unreadable: every text shows its key instead"));
        // French has the key, but the lookup does not fall back to another language.
        EXPECT_EQ(manager->GetString("PLAY"), "PLAY");
    }
}

TEST_F(I18nTest, ALabelKeepsItsDesignTimeTextAsTheKeyAndShowsItsTranslation) {
    AddTexts("I18n/EN", R"({"HOME_PLAY": "PLAY"})");
    AddService();
    Platform::Text* label = AddLabel("HOME_PLAY");
    // The label now shows "PLAY" while the element keeps "HOME_PLAY". Reading the key from the
    // visible text again would look up "PLAY", which this table lacks.
    EXPECT_EQ(label->text(), "PLAY");
    EXPECT_EQ(label->GetComponent<I18nElement>()->key(), "HOME_PLAY");

    // A copy of a label already shown (a button copied from a menu's template) keeps its key, not its translation.
    const Platform::Text* copy = Platform::Instantiate(*label);
    EXPECT_EQ(copy->text(), "PLAY");
    EXPECT_EQ(copy->GetComponent<I18nElement>()->key(), "HOME_PLAY");
    // A copy that had taken its translation as its key would have logged a missing "PLAY".
    EXPECT_FALSE(log.Contains("Couldn't find"));

    EXPECT_EQ(AddLabel("UNKNOWN")->text(), "UNKNOWN");
    // An element on an object without a Text component logs the problem instead of failing.
    Create("Bare")->AddComponent<I18nElement>();
    EXPECT_TRUE(log.Contains("Text component not found for translation"));
}

TEST_F(I18nTest, WithoutALanguageServiceALabelShowsItsKey) {
    EXPECT_EQ(AddLabel("HOME_PLAY")->text(), "HOME_PLAY");
    // The static lookup can be called with no service in the scene and then returns the key
    // itself.
    EXPECT_EQ(I18nManager::Lookup("HOME_PLAY"), "HOME_PLAY");
}

}  // namespace
}  // namespace Orvane::GameShell
