#pragma once

#include <string>

#include "core/NQSingleton.h"
#include "platform/scene/Ref.h"
#include "services/I18nResourcesManager.h"

namespace Orvane::GameShell {

// The language service: the text to show for a key. The language choice comes with the settings panel; until then
// the game shows its English texts.
class I18nManager : public NQSingleton<I18nManager> {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "EN";

    Platform::Ref<I18nResourcesManager> i18NResourcesManager;

    int ExecutionOrder() const override { return -14; }

    // The translation of `key`; the key itself when it has none.
    std::string GetString(const std::string& key) const;
    // The same through the scene's language service; the key itself when there is none.
    static std::string Lookup(const std::string& key);
};

}  // namespace Orvane::GameShell
