/*
 * Fills the registry of scene services that components share, and supplies their delayed
 * callbacks, screen scales and keyboard input. Each Awake refreshes the service-layer entry, then
 * searches the active scene for the entries that are still empty. Callbacks and keyboard polling
 * are handed to the scheduler on behalf of the component that asked. An override of Awake or
 * OnDestroy that leaves out the base call loses the registry refresh or the teardown hook.
 */
#include "core/NQBehaviour.h"

#include "core/Cam.h"
#include "core/Game.h"
#include "core/ResourcesManager.h"
#include "dice/Player.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "progression/DataManager.h"
#include "services/NQManager.h"

namespace Orvane {

using Platform::Ref;

Ref<Game> NQBehaviour::GAME;
Ref<DataManager> NQBehaviour::DATAMANAGER;
Ref<ResourcesManager> NQBehaviour::RESOURCESMANAGER;
Ref<GameShell::NQManager> NQBehaviour::NQMANAGER;
Ref<Player> NQBehaviour::PLAYER;
Ref<Cam> NQBehaviour::CAM;

// NQMANAGER is left out because the scene search does not look for it: counting it would make each
// new component walk the scene for as long as the service layer is absent.
bool NQBehaviour::IsRegistryComplete() { return GAME && DATAMANAGER && RESOURCESMANAGER && PLAYER && CAM; }

void NQBehaviour::FillRegistry() {
    if (IsRegistryComplete()) return;
    Platform::Scene* scene = Platform::Scene::Active();
    if (scene == nullptr) return;
    for (const auto& root : scene->roots()) {
        // Entries already filled are kept, so the first match in root order wins.
        if (!GAME) GAME = root->GetComponentInChildren<Game>(true);
        if (!DATAMANAGER) DATAMANAGER = root->GetComponentInChildren<DataManager>(true);
        if (!RESOURCESMANAGER) RESOURCESMANAGER = root->GetComponentInChildren<ResourcesManager>(true);
        if (!PLAYER) PLAYER = root->GetComponentInChildren<Player>(true);
        if (!CAM) CAM = root->GetComponentInChildren<Cam>(true);
        if (IsRegistryComplete()) return;
    }
}

void NQBehaviour::Awake() {
    // Before the service layer exists the entry reads none; the next component created looks again.
    NQMANAGER = GameShell::NQManager::instance;
    FillRegistry();
}

void NQBehaviour::OnApplicationQuit() { isQuitting = true; }

void NQBehaviour::OnDestroy() {
    if (!isQuitting) OnDestroyNotQuitting();
}

Platform::TimerHandle NQBehaviour::InvokeCallback(float delay, std::function<void()> lambda, bool unscaleTIme) {
    Platform::Scheduler* scheduler = Platform::Scheduler::For(*this);
    // Without a scheduler the callback is dropped and the caller gets an empty handle.
    if (scheduler == nullptr) return {};
    return scheduler->After(*this, delay, std::move(lambda), unscaleTIme);
}

// A width of 624 gives 0.5. Width and height are scaled separately, so the two factors differ on a
// screen of other proportions.
float NQBehaviour::ScreenScaleW() { return static_cast<float>(Platform::Screen::width()) / 1248.0f; }
float NQBehaviour::ScreenScaleH() { return static_cast<float>(Platform::Screen::height()) / 2688.0f; }

void NQBehaviour::OpenKeyboard(std::function<void(const std::string&)> action, const std::string& text,
                               Platform::KeyboardType keyboardType, bool autocorrection, bool multiline, bool secure,
                               bool alert, const std::string& textPlaceholder, int characterLimit) {
    _keyboardAction = std::move(action);
    _keyboard = Platform::TouchScreenKeyboard::Open(
        {text, keyboardType, autocorrection, multiline, secure, alert, textPlaceholder, characterLimit});
    if (!_keyboard) return;
    Platform::Scheduler* scheduler = Platform::Scheduler::For(*this);
    if (scheduler == nullptr) return;
    // The routine keeps its own pointer, so it goes on polling the keyboard it was started for
    // even if _keyboard is replaced meanwhile.
    std::shared_ptr<Platform::TouchScreenKeyboard> keyboard = _keyboard;
    scheduler->StartRoutine(*this, [this, keyboard]() {
        if (keyboard->active()) return Platform::Wait::NextFrame();
        // Input that ends with another status finishes the routine without calling the action.
        if (keyboard->status() == Platform::TouchScreenKeyboard::Status::Done && _keyboardAction)
            _keyboardAction(keyboard->text());
        return Platform::Wait::Done();
    });
}

}  // namespace Orvane
