#pragma once

#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Ref.h"
#include "services/BaseManager.h"
#include "services/I18nElement.h"
#include "services/I18nResourcesManager.h"

namespace Orvane::GameShell {

// The language service: the player's language (on first launch the system's), the text to show for a key, and the
// switch to the next language, after which every translated label shows its new text at once.
class I18nManager : public BaseManager {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "EN";
    // Texts name the game by this placeholder.
    static constexpr const char* GAME_PLACEHOLDER = "[GAME]";
    static constexpr const char* PRODUCT_NAME = "Orvane Dice Arena";

    Platform::Ref<I18nResourcesManager> i18NResourcesManager;
    // Raised after the language changed and every label was refreshed.
    Platform::Event<> onChange;

    // The language service of the running game, or none.
    static I18nManager* Instance();

    int ExecutionOrder() const override { return -14; }

    // The translation of `key` in the current language, naming the game where it says "[GAME]"; the key itself when it
    // has none.
    std::string GetString(const std::string& key) const;
    // The same through the running language service; the key itself when there is none.
    static std::string Lookup(const std::string& key);

    // The stored language when it is loaded, otherwise "EN".
    std::string GetLanguage() const;
    void SetLanguage(const std::string& lang);
    // Stores the language after the current one, in load order (wrapping), refreshes the labels, raises onChange.
    void NextLanguages();
    // The loaded language codes in load order.
    std::vector<std::string> Languages() const;
    Platform::Sprite* GetCurrentStrite() const;

    void AddElement(I18nElement* element);
    void DelElement(I18nElement* element);

    // The game's language code for a system language (ISO 639 code); "EN" for any language the table lacks.
    static std::string CodeForSystemLanguage(const std::string& isoCode);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string StoredLanguage() const;

    // Without a data service the choice lives here for the run.
    std::string _language;
    std::vector<Platform::Ref<I18nElement>> _elements;

    static Platform::Ref<I18nManager> _current;
};

}  // namespace Orvane::GameShell
