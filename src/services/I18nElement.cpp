#include "services/I18nElement.h"

#include "platform/base/Log.h"
#include "platform/ui/Text.h"
#include "services/I18nManager.h"

namespace Orvane::GameShell {

void I18nElement::Awake() {
    NQBehaviour::Awake();
    _text = GetComponent<Platform::Text>();
    if (!_text) {
        Platform::Log::Error("i18n", "Text component not found for translation");
        return;
    }
    // A copy of a label already translated keeps the key it was copied with: its text is no longer the key.
    if (_key.empty()) _key = _text->text();
    _text->SetText(I18nManager::Lookup(_key));
}

}  // namespace Orvane::GameShell
