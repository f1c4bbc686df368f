#include "content/MainScene.h"

#include "combat/ManagerMonsterDeathEvent.h"
#include "content/BuffCatalog.h"
#include "content/GameOverlay.h"
#include "content/MapBuilder.h"
#include "content/MenuDiceChoiceBuilder.h"
#include "content/Menus.h"
#include "content/MonsterBuilder.h"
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
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/resources/Resources.h"
#include "progression/BuffDatas.h"
#include "progression/DataManager.h"
#include "progression/GameSaver.h"
#include "progression/MonsterDatas.h"
#include "services/I18nManager.h"
#include "services/I18nResourcesManager.h"

namespace Orvane::Content {

using nlohmann::json;
using Platform::GameObject;

namespace {
Clock* ClockOf(const Hand* hand) { return hand != nullptr ? hand->GetComponent<Clock>() : nullptr; }

void AddCamera(const json& settings) {
    const json camera = settings.value("camera", json::object());
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform()->SetLocalPosition(SceneValues::VectorOr(camera.value("position", json()), {0, 14, -15}));
    object->transform()->SetLocalEulerAngles(SceneValues::VectorOr(camera.value("eulerAngles", json()), {48, 0, 0}));
    auto* lens = object->AddComponent<Platform::Camera>();
    // The die models of the menus are drawn by their own cameras.
    lens->cullingMask &= ~(1u << MenuDiceChoiceBuilder::MODEL_LAYER);
    lens->fieldOfView = SceneValues::NumberOr(camera.value("fieldOfView", json()), lens->fieldOfView, 1, 179);
    object->AddComponent<Cam>()->nqCamera = lens;
}

void AddSun(const json& settings) {
    const json sun = settings.value("sun", json::object());
    GameObject* object = GameObject::Create("Sun");
    object->transform()->SetEulerAngles(SceneValues::VectorOr(sun.value("eulerAngles", json()), {55, -35, 0}));
    auto* light = object->AddComponent<Platform::Light>();
    light->intensity = SceneValues::NumberOr(sun.value("intensity", json()), light->intensity, 0, 100);
}
}  // namespace

bool MainScene::Build() {
    if (MonsterBuilder::RegisterAll() == 0) {
        Platform::Log::Error("content", "the monster roster could not be built");
        return false;
    }
    const json settings = SceneValues::Load();

    // Every label looks its text up from its creation.
    GameObject* i18n = GameObject::Create("I18n");
    i18n->AddComponent<GameShell::I18nManager>()->i18NResourcesManager =
        i18n->AddComponent<GameShell::I18nResourcesManager>();
    GameObject::Create("DataManager")->AddComponent<DataManager>();
    GameObject::Create("GameSaver")->AddComponent<GameSaver>();
    if (!BuffCatalog::Fill(*GameObject::Create("BuffDatas")->AddComponent<BuffDatas>())) return false;
    if (!MonsterBuilder::FillCatalog(*GameObject::Create("MonsterDatas")->AddComponent<MonsterDatas>())) return false;
    // Face sets name the monster and buff icons the two catalogs have just registered.
    if (!StartingDice::RegisterAll()) return false;
    // Every level holds an opponent whose hands copy the registered dice.
    const int mapCount = MapBuilder::RegisterAll();
    if (mapCount == 0) {
        Platform::Log::Error("content", "no usable level template under resources/Maps");
        return false;
    }
    auto* resources = GameObject::Create("ResourcesManager")->AddComponent<ResourcesManager>();
    resources->maps().resize(static_cast<size_t>(mapCount));
    resources->numberMaps = mapCount;
    const json levels = settings.value("levels", json::object());
    const json ignoreFirst = levels.value("ignoreFirstMapRandom", json());
    resources->ignoreFirstMapRandom = ignoreFirst.is_number_integer() ? ignoreFirst.get<int>() : 1;

    AddCamera(settings);
    AddSun(settings);
    GameObject::Create("ManagerMonsterDeathEvent")->AddComponent<ManagerMonsterDeathEvent>();
    Game* game = GameObject::Create("Game")->AddComponent<Game>();
    // The hands, the character and the overlay listen to the game from their creation.
    const Player* player = PlayerSeat::Build(settings);
    Character* character = player->character.Get();
    // The kill reward's flight sparkles like a summoning.
    character->SetVfxDiceBonus(Platform::Resources::Load<GameObject>(std::string(MonsterBuilder::EFFECT_FOLDER) + "Invocation"));
    GameOverlay::Build(settings, ClockOf(character->LeftHand()), ClockOf(character->RightHand()));
    Menus::Build(settings, *game, *character);
    return true;
}

}  // namespace Orvane::Content
