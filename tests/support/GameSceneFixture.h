#pragma once

#include <string>
#include <vector>

#include "core/Cam.h"
#include "core/Game.h"
#include "core/Map.h"
#include "core/ResourcesManager.h"
#include "dice/Player.h"
#include "platform/prefs/Preferences.h"
#include "platform/resources/Resources.h"
#include "progression/DataManager.h"
#include "support/SceneFixture.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Testing {

// A scene with the five scene services over a fresh progress store, and level templates "Maps/Map<i>" made on demand.
class GameSceneFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Platform::Preferences::Shared().Open(data.path());
        Platform::Resources::Clear();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Platform::Resources::Clear();
        Platform::Preferences::Shared().Close();
    }

    // Registers `count` level templates named Map0, Map1, ... as resources.
    void RegisterMaps(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string name = "Map" + std::to_string(i);
            auto root = Platform::GameObject::CreateTemplate(name);
            root->AddComponent<Map>();
            Platform::Resources::AddTemplate(ResourcesManager::PATH_MAP + name, std::move(root));
        }
    }

    // The services in the order the main scene creates them; `game` is created inactive-started (first frame starts it).
    void BuildServices(int mapSlots) {
        dataManager = Create("DataManager")->AddComponent<DataManager>();
        resourcesManager = Create("ResourcesManager")->AddComponent<ResourcesManager>();
        resourcesManager->maps().resize(static_cast<size_t>(mapSlots));
        auto* camera = Create("Camera");
        cam = camera->AddComponent<Cam>();
        cam->nqCamera = camera->AddComponent<Platform::Camera>();
        player = Create("Player")->AddComponent<Player>();
        game = Create("Game")->AddComponent<Game>();
    }

    std::string CurrentMapName() const {
        return game->map() != nullptr ? game->map()->gameObject()->name() : std::string();
    }

    TemporaryDirectory data;
    DataManager* dataManager = nullptr;
    ResourcesManager* resourcesManager = nullptr;
    Cam* cam = nullptr;
    Player* player = nullptr;
    Game* game = nullptr;
};

}  // namespace Orvane::Testing
