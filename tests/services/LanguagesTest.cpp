/*
 * Starts the service layer under different locale variables and checks which language is stored,
 * which is shown and whether the translations are complete. The first two tests work at the level
 * of launches: they set the environment first, then start or restart the services, because the
 * locale matters only at a launch with no language stored. The last two work on the loaded tables
 * and on the built main scene, stepping through the languages and measuring the labels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "content/MainScene.h"
#include "menus/MenuHome.h"
#include "platform/render/Screen.h"
#include "platform/ui/ButtonPress.h"
#include "progression/ADataManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/I18nElement.h"
#include "services/I18nManager.h"
#include "services/ServicesFixture.h"
#include "services/SettingManager.h"
#include "support/ScreensShown.h"

namespace Orvane::Testing {
namespace {

using GameShell::I18nManager;

class LanguagesTest : public ServicesFixture {
protected:
    // The environment belongs to the whole process, so the C locale is put back here; otherwise a
    // later test that expects English on a first launch would see the last locale set.
    void TearDown() override {
        setenv("LC_ALL", "C", 1);
        unsetenv("LC_MESSAGES");
        setenv("LANG", "C", 1);
        ServicesFixture::TearDown();
    }
    // A null argument removes the variable while "" sets it to an empty value. The cases need
    // both, since an empty LC_ALL must be passed over just as an absent one is.
    static void SetLocale(const char* all, const char* messages, const char* lang) {
        for (const auto& [name, value] : {std::pair{"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}}) {
            if (value != nullptr) setenv(name, value, 1);
            else unsetenv(name);
        }
    }
    // Returned as a set so that two languages compare equal whatever the order of their entries.
    // The result of GetStrings is dereferenced unchecked, so pass only a language that is loaded.
    static std::set<std::string> Keys(const std::string& lang) {
        std::set<std::string> keys;
        for (const auto& [key, text] : *I18nManager::Instance()->i18NResourcesManager->GetStrings(lang)) keys.insert(key);
        return keys;
    }
};

TEST_F(LanguagesTest, AFirstLaunchStoresTheSystemsLanguageFromTheLocaleVariablesInTheirOrder) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* stored;
    };
    // The first variable with a non-empty value decides: "fr_CA.UTF-8" in LC_ALL beats the German
    // and Spanish values behind it, while an empty LC_ALL lets "pt_BR.UTF-8" through. NO and RU
    // are stored although no such file ships, whereas "hi_IN", "tlh_KX" and "C.UTF-8" end as EN.
    const std::vector<Case> cases = {
        {nullptr, nullptr, "uk_UA.UTF-8", "RU"},  {nullptr, nullptr, "hi_IN", "EN"},
        {"fr_CA.UTF-8", "de_DE", "es_ES", "FR"},  {"", "pt_BR.UTF-8", "de_DE.UTF-8", "PT"},
        {nullptr, nullptr, "ca_ES@valencia", "ES"}, {nullptr, nullptr, "nb_NO.UTF-8", "NO"},
        {nullptr, nullptr, "C.UTF-8", "EN"},      {nullptr, nullptr, "tlh_KX", "EN"},
        {nullptr, nullptr, nullptr, "EN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang != nullptr ? c.lang : "(none)") + " / " + (c.all != nullptr ? c.all : ""));
        SetLocale(c.all, c.messages, c.lang);
        // The previous case left its language stored; without this deletion the restart would be a
        // later launch and keep that value.
        ADataManager::DeleteKey(GameShell::NQDataManager::LANGUAGE);
        Restart();
        EXPECT_EQ(Data()->GetLanguage(), c.stored);
    }
}

TEST_F(LanguagesTest, AStoredLanguageThatIsNotShippedShowsEnglishAndALaterLaunchKeepsTheChoice) {
    SetLocale(nullptr, nullptr, "uk_UA.UTF-8");
    StartServices();
    EXPECT_EQ(Data()->GetLanguage(), "RU");
    // Two values are kept apart: the data manager holds the stored choice, RU, and the language
    // manager holds the one in use, EN.
    EXPECT_EQ(I18nManager::Instance()->GetLanguage(), "EN");
    EXPECT_EQ(I18nManager::Lookup("HOME_PLAY"), "PLAY");
    SetLocale(nullptr, nullptr, "de_DE.UTF-8");
    Restart();
    EXPECT_EQ(Data()->GetLanguage(), "RU") << "only a first launch asks the system";
}

TEST_F(LanguagesTest, EveryLanguageFileHasExactlyTheKeysOfEnglish) {
    StartServices();
    const std::vector<std::string> languages = I18nManager::Instance()->Languages();
    EXPECT_EQ(std::set<std::string>(languages.begin(), languages.end()),
              (std::set<std::string>{"DE", "EN", "ES", "FR", "IT", "PT"}));
    const std::set<std::string> english = Keys("EN");
    for (const std::string& lang : languages) {
        EXPECT_EQ(Keys(lang), english) << lang;
        for (const auto& [key, text] : *I18nManager::Instance()->i18NResourcesManager->GetStrings(lang))
            EXPECT_FALSE(text.empty()) << lang << " " << key;
        EXPECT_NE(GameShell::I18nResourcesManager::GetSprite(lang), nullptr) << "a flag for " << lang;
    }
}

TEST_F(LanguagesTest, EveryLabelOfEveryScreenFitsItsBoxInEveryLanguage) {
    Platform::Screen::SetSize(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
    StartServices();
    ASSERT_TRUE(Content::MainScene::Build());
    StepFrames(1);
    ASSERT_TRUE(ShowHiddenScreens([this] { StepFrames(1); }));
    I18nManager& i18n = *I18nManager::Instance();
    std::set<std::string> seen;
    // One pass for each language, moved on by NextLanguages() at the end of the body. The set of
    // names seen proves that the cycle visits six different languages and does not repeat one.
    for (size_t n = 0; n < i18n.Languages().size(); ++n) {
        const std::string lang = i18n.GetLanguage();
        seen.insert(lang);
        size_t labels = 0;
        for (GameShell::I18nElement* element : scene->FindObjectsOfType<GameShell::I18nElement>(true)) {
            ++labels;
            auto* text = element->GetComponent<Platform::Text>();
            const Platform::TextLayout& layout = text->layout();
            const Platform::Rect box = text->GetComponent<Platform::RectTransform>()->rect();
            // No frame is stepped between NextLanguages() and this check, so the texts must change
            // within that call.
            EXPECT_EQ(text->text(), i18n.GetString(element->key())) << lang << ": refreshed at once";
            EXPECT_TRUE(layout.fits && layout.size.x <= box.width)
                << lang << " " << element->key() << " \"" << text->text() << "\" needs " << layout.size.x << " x "
                << layout.size.y << " in " << box.width << " x " << box.height;
        }
        // Guards the loop above: if labels went missing from the scene, the checks inside would
        // simply run less often and still pass. Adding or removing a translated label means
        // changing this number.
        EXPECT_EQ(labels, 85u) << "every label of the menus, the settings panel and the consent screen";
        i18n.NextLanguages();
    }
    EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
}  // namespace Orvane::Testing
