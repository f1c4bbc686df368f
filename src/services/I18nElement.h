#pragma once

#include <string>

#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace Orvane::GameShell {

// A translated label: on creation the label on its object gives its design-time text as the key; it then shows that
// key's text in the current language, and again whenever the language changes.
class I18nElement : public NQBehaviour {
public:
    // The label shows colour markup (found on creation).
    bool usingTMPro = false;

    const std::string& key() const { return _key; }
    // Shows the key's text in the current language.
    void Refresh();

protected:
    void Awake() override;
    void OnDestroyNotQuitting() override;

private:
    std::string _key;
    Platform::Ref<Platform::Text> _text;
};

}  // namespace Orvane::GameShell
