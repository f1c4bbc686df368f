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
    usingTMPro = _text->richText;
    // A copy of a live label keeps the key of its original, whose text is already translated.
    if (_key.empty()) _key = _text->text();
    if (I18nManager* manager = I18nManager::Instance()) manager->AddElement(this);
    Refresh();
}

void I18nElement::Refresh() {
    if (_text) _text->SetText(I18nManager::Lookup(_key));
}

void I18nElement::OnDestroyNotQuitting() {
    if (I18nManager* manager = I18nManager::Instance()) manager->DelElement(this);
}

}  // namespace Orvane::GameShell
