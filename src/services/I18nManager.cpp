/*
 * Resolves text keys to the player's language and steps through the loaded languages. The choice
 * is kept by the data service, or in this object when there is none; each lookup reads it afresh
 * and falls back to "EN" when its texts are not loaded. Labels register through AddElement.
 * NextLanguages stores the new choice first, then refreshes the labels and raises onChange, so
 * labels and listeners both see the new language.
 */
#include "services/I18nManager.h"

#include <algorithm>
#include <map>

#include "platform/base/SystemLanguage.h"
#include "services/I18nElement.h"
#include "services/NQDataManager.h"
#include "services/NQManager.h"

namespace Orvane::GameShell {

Platform::Ref<I18nManager> I18nManager::_current;

I18nManager* I18nManager::Instance() { return _current.Get(); }

void I18nManager::Awake() {
    // A second, discarded service object leaves the running one in place.
    if (Root() == nullptr && _current) return;
    // An object without a root gets here too when no language service is running; it then keeps
    // the choice in _language.
    _current = this;
    const NQManager* root = Root();
    NQDataManager* data = root != nullptr ? root->dataManager() : nullptr;
    // The system language is used only while none is stored, so a choice made by the player
    // survives later launches.
    if (data != nullptr && !data->HasLanguage())
        data->SetLanguage(CodeForSystemLanguage(Platform::SystemLanguage::IsoCode()));
}

void I18nManager::OnDestroy() {
    if (_current == this) _current = nullptr;
    BaseManager::OnDestroy();
}

std::string I18nManager::CodeForSystemLanguage(const std::string& isoCode) {
    // Several codes can share one game language: "eu", "ca" and "es" all give "ES". The match is
    // exact and case-sensitive, so "fr" gives "FR" but "FR" itself would give "EN".
    static const std::map<std::string, std::string> TABLE{
        {"af", "AF"}, {"ar", "AR"}, {"eu", "ES"}, {"ca", "ES"}, {"es", "ES"}, {"be", "RU"}, {"ru", "RU"},
        {"uk", "RU"}, {"bg", "BG"}, {"zh", "ZH"}, {"cs", "CS"}, {"da", "DA"}, {"nl", "NL"}, {"en", "EN"},
        {"hi", "EN"}, {"et", "ET"}, {"fo", "FO"}, {"fi", "FI"}, {"fr", "FR"}, {"de", "DE"}, {"el", "EL"},
        {"he", "IW"}, {"iw", "IW"}, {"hu", "HU"}, {"is", "IS"}, {"id", "IN"}, {"in", "IN"}, {"it", "IT"},
        {"ja", "JA"}, {"ko", "KO"}, {"lv", "LV"}, {"lt", "LT"}, {"no", "NO"}, {"nb", "NO"}, {"nn", "NO"},
        {"pl", "PL"}, {"pt", "PT"}, {"ro", "RO"}, {"sh", "SH"}, {"sr", "SH"}, {"hr", "SH"}, {"bs", "SH"},
        {"sk", "SK"}, {"sl", "SL"}, {"sv", "SV"}, {"th", "TH"}, {"tr", "TR"}, {"vi", "VI"},
    };
    const auto found = TABLE.find(isoCode);
    return found != TABLE.end() ? found->second : DEFAULT_LANGUAGE;
}

std::string I18nManager::StoredLanguage() const {
    const NQManager* root = Root();
    const NQDataManager* data = root != nullptr ? root->dataManager() : nullptr;
    if (data != nullptr) return data->GetLanguage();
    return _language.empty() ? DEFAULT_LANGUAGE : _language;
}

std::string I18nManager::GetLanguage() const {
    const std::string stored = StoredLanguage();
    // Only the answer falls back: a stored code whose texts are not loaded stays stored and takes
    // effect again once they are.
    const bool loaded = i18NResourcesManager && i18NResourcesManager->GetStrings(stored) != nullptr;
    return loaded ? stored : DEFAULT_LANGUAGE;
}

void I18nManager::SetLanguage(const std::string& lang) {
    const NQManager* root = Root();
    if (NQDataManager* data = root != nullptr ? root->dataManager() : nullptr) data->SetLanguage(lang);
    else _language = lang;
}

std::vector<std::string> I18nManager::Languages() const {
    return i18NResourcesManager ? i18NResourcesManager->loadOrder : std::vector<std::string>{};
}

void I18nManager::NextLanguages() {
    const std::vector<std::string> languages = Languages();
    if (languages.empty()) return;
    const auto current = std::find(languages.begin(), languages.end(), GetLanguage());
    // With EN, FR and DE loaded in that order, FR leads to DE and DE wraps to EN. A current
    // language that is not in the list leads to the first one.
    const auto next = current == languages.end() || current + 1 == languages.end() ? languages.begin() : current + 1;
    SetLanguage(*next);
    // A label may go away while another refreshes (a screen rebuilt): walk a copy.
    const std::vector<Platform::Ref<I18nElement>> elements = _elements;
    for (const Platform::Ref<I18nElement>& element : elements)
        if (element) element->Refresh();
    onChange.Raise();
}

Platform::Sprite* I18nManager::GetCurrentStrite() const {
    return i18NResourcesManager ? i18NResourcesManager->GetSprite(GetLanguage()) : nullptr;
}

void I18nManager::AddElement(I18nElement* element) {
    // References to labels that are gone are dropped here, and a label already listed is not added
    // twice, so it refreshes once per switch.
    std::erase_if(_elements, [](const Platform::Ref<I18nElement>& e) { return !e; });
    if (std::find(_elements.begin(), _elements.end(), element) == _elements.end()) _elements.emplace_back(element);
}

void I18nManager::DelElement(I18nElement* element) {
    std::erase_if(_elements, [element](const Platform::Ref<I18nElement>& e) { return !e || e == element; });
}

std::string I18nManager::GetString(const std::string& key) const {
    std::string text = i18NResourcesManager ? i18NResourcesManager->GetString(key, GetLanguage()) : std::string();
    // An empty translation counts as missing, so the label shows the key and not a blank.
    if (text.empty()) return key;
    const std::string_view placeholder = GAME_PLACEHOLDER;
    // The search resumes at the start of the inserted name. The loop ends only because that name
    // does not itself contain "[GAME]".
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
        text.replace(at, placeholder.size(), PRODUCT_NAME);
    return text;
}

std::string I18nManager::Lookup(const std::string& key) {
    const I18nManager* manager = Instance();
    return manager != nullptr ? manager->GetString(key) : key;
}

}  // namespace Orvane::GameShell
