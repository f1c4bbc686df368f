#include "content/MainScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/ManagerMonsterDeathEvent.h"
#include "content/BonusReelBuilder.h"
#include "content/BonusRewardBuilder.h"
#include "content/BuffCatalog.h"
#include "content/FeaturesUnlockBuilder.h"
#include "content/GameOverlay.h"
#include "content/GameSounds.h"
#include "content/MapBuilder.h"
#include "content/Menus.h"
#include "content/ModelStage.h"
#include "content/MonsterBuilder.h"
#include "content/NoticeBanner.h"
#include "content/PlayerMarker.h"
#include "content/PlayerSeat.h"
#include "content/SceneValues.h"
#include "content/StartingDice.h"
#include "core/Cam.h"
#include "core/Game.h"
#include "core/ResourcesManager.h"
#include "dice/Character.h"
#include "dice/Clock.h"
#include "dice/Hand.h"
#include "dice/Player.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/resources/Resources.h"
#include "progression/BuffDatas.h"
#include "progression/DataManager.h"
#include "progression/FeaturesUnlock.h"
#include "progression/GameSaver.h"
#include "progression/MonsterDatas.h"

namespace Orvane::Content {

using Platform::GameObject;

namespace {
Clock* ClockOf(const Hand* hand) { return hand != nullptr ? hand->GetComponent<Clock>() : nullptr; }

GameObject* AddCamera(const ResourceObject& settings) {
    const ResourceObject camera = SceneValues::ObjectOf(settings, "camera");
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform()->SetLocalPosition(SceneValues::VectorOf(camera, "position", {0, 10, -14}));
    object->transform()->SetLocalEulerAngles(SceneValues::VectorOf(camera, "eulerAngles", {28, 0, 0}));
    auto* lens = object->AddComponent<Platform::Camera>();
    // The bonus reel and the die models of the menus are drawn by their own cameras.
    lens->cullingMask = ~(BonusReelBuilder::LAYER_BIT | ModelStage::MODEL_LAYER_BIT);
    lens->fieldOfView = SceneValues::NumberOf(camera, "fieldOfView", lens->fieldOfView, {1, 179});
    object->AddComponent<Cam>()->nqCamera = lens;
    // The player hears the arena from where they look at it.
    object->AddComponent<Platform::AudioListener>();
    return object;
}

void AddSun(const ResourceObject& settings) {
    const ResourceObject sun = SceneValues::ObjectOf(settings, "sun");
    GameObject* object = GameObject::Create("Sun");
    object->transform()->SetEulerAngles(SceneValues::VectorOf(sun, "eulerAngles", {55, -35, 0}));
    auto* light = object->AddComponent<Platform::Light>();
    // The reel and the menus' models have lights of their own.
    light->cullingMask = ~(BonusReelBuilder::LAYER_BIT | ModelStage::MODEL_LAYER_BIT);
    light->intensity = SceneValues::NumberOf(sun, "intensity", light->intensity, {0, 100});
}
}  // namespace

bool MainScene::Build() {
    if (MonsterBuilder::RegisterAll() == 0) {
        Platform::Log::Error("content", "the monster roster could not be built");
        return false;
    }
    const ResourceObject settings = SceneValues::Load();

    GameObject::Create("DataManager")->AddComponent<DataManager>();
    GameObject::Create("GameSaver")->AddComponent<GameSaver>();
    auto* buffs = GameObject::Create("BuffDatas")->AddComponent<BuffDatas>();
    if (!BuffCatalog::Fill(*buffs)) return false;
    auto* monsters = GameObject::Create("MonsterDatas")->AddComponent<MonsterDatas>();
    if (!MonsterBuilder::FillCatalog(*monsters)) return false;
    // Face sets name the monster and buff icons the two catalogs have just registered.
    if (!StartingDice::RegisterAll()) return false;
    // Every level holds an opponent whose hands copy the registered dice.
    const std::vector<std::string> levels = MapBuilder::RegisterAll();
    if (levels.empty()) {
        Platform::Log::Error("content", "no usable level layout under resources/Maps; the game cannot start");
        return false;
    }
    const int mapCount = static_cast<int>(levels.size());
    auto* resources = GameObject::Create("ResourcesManager")->AddComponent<ResourcesManager>();
    // Filled here rather than loaded by index: a layout left out must not leave a hole in the levels.
    for (const std::string& name : levels)
        resources->maps().emplace_back(Platform::Resources::Load<Map>(ResourcesManager::PATH_MAP + name));
    resources->numberMaps = mapCount;
    // Random picks come from the later part of the list, so they must leave at least one level to pick.
    resources->ignoreFirstMapRandom = SceneValues::IntegerOf(SceneValues::ObjectOf(settings, "levels"),
                                                             "ignoreFirstMapRandom", std::min(1, mapCount - 1),
                                                             {0, static_cast<double>(mapCount - 1)});

    GameObject* camera = AddCamera(settings);
    AddSun(settings);
    GameObject::Create("ManagerMonsterDeathEvent")->AddComponent<ManagerMonsterDeathEvent>();
    Game* game = GameObject::Create("Game")->AddComponent<Game>();
    BonusRewardBuilder::BuildModule();
    game->gameObject()->AddComponent<GameSounds>();
    // The hands, the character and the overlay listen to the game from their creation.
    const Player* player = PlayerSeat::Build(settings, *camera);
    Character* character = player->character.Get();
    // The kill reward's flight sparkles like a summoning.
    character->SetVfxDiceBonus(Platform::Resources::Load<GameObject>(std::string(MonsterBuilder::EFFECT_FOLDER) + "Invocation"));
    GameOverlay* overlay =
        GameOverlay::Build(settings, ClockOf(character->LeftHand()), ClockOf(character->RightHand()));
    PlayerMarker::Build(*overlay->transform(), *character->transform(), character->Color());
    Menus::Build(settings, *game, *character, monsters, buffs);
    // Locks the inventory cells of the steps not reached yet.
    game->_unlock = FeaturesUnlockBuilder::Build();
    NoticeBanner::Build();
    return true;
}

}  // namespace Orvane::Content
