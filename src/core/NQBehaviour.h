#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/input/TouchScreenKeyboard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Scheduler.h"

namespace Orvane {

class Game;
class DataManager;
class ResourcesManager;
class Player;
class Cam;
namespace GameShell {
class NQManager;
}

// Base of every game component: the registry of the scene's services, delayed callbacks, the quitting flag, the
// screen scale and the on-screen keyboard.
class NQBehaviour : public Platform::Component {
public:
    // The scene's services, found by the first component created after they exist. An entry whose object was
    // destroyed reads as empty and is filled again by the next component created.
    static Platform::Ref<Game> GAME;
    static Platform::Ref<DataManager> DATAMANAGER;
    static Platform::Ref<ResourcesManager> RESOURCESMANAGER;
    static Platform::Ref<GameShell::NQManager> NQMANAGER;
    static Platform::Ref<Player> PLAYER;
    static Platform::Ref<Cam> CAM;

    Game* game() const { return GAME.Get(); }
    DataManager* dataManager() const { return DATAMANAGER.Get(); }
    ResourcesManager* resourcesManager() const { return RESOURCESMANAGER.Get(); }
    GameShell::NQManager* nqManager() const { return NQMANAGER.Get(); }
    Player* player() const { return PLAYER.Get(); }
    Cam* cam() const { return CAM.Get(); }

    // Calls `lambda` once after `delay` seconds (game time, or real time when `unscaleTIme`), never synchronously.
    // Cancelled if this component's object is deactivated or destroyed first, or through the returned handle.
    Platform::TimerHandle InvokeCallback(float delay, std::function<void()> lambda, bool unscaleTIme = false);

    static float ScreenScaleW();
    static float ScreenScaleH();

    void OpenKeyboard(std::function<void(const std::string&)> action, const std::string& text,
                      Platform::KeyboardType keyboardType = Platform::KeyboardType::Default, bool autocorrection = true,
                      bool multiline = false, bool secure = false, bool alert = false,
                      const std::string& textPlaceholder = "", int characterLimit = 0);

protected:
    // Every override calls the base version first.
    void Awake() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    // Teardown that must not run while the application shuts down.
    virtual void OnDestroyNotQuitting() {}

    bool isQuitting = false;

private:
    static bool IsRegistryComplete();
    static void FillRegistry();

    std::shared_ptr<Platform::TouchScreenKeyboard> _keyboard;
    std::function<void(const std::string&)> _keyboardAction;
};

}  // namespace Orvane
