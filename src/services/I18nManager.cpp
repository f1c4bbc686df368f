#include "services/I18nManager.h"

namespace Orvane::GameShell {

std::string I18nManager::GetString(const std::string& key) const {
    std::string text = i18NResourcesManager ? i18NResourcesManager->GetString(key, DEFAULT_LANGUAGE) : std::string();
    return text.empty() ? key : text;
}

std::string I18nManager::Lookup(const std::string& key) {
    const I18nManager* manager = Instance();
    return manager != nullptr ? manager->GetString(key) : key;
}

}  // namespace Orvane::GameShell
