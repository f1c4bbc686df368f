#include "content/MainScene.h"

#include <nlohmann/json.hpp>

#include "content/BuffCatalog.h"
#include "content/MapBuilder.h"
#include "content/MonsterBuilder.h"
#include "content/StartingDice.h"
#include "core/Cam.h"
#include "core/Game.h"
#include "core/ResourcesManager.h"
#include "dice/Player.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"
#include "progression/BuffDatas.h"
#include "progression/DataManager.h"
#include "progression/GameSaver.h"
#include "progression/MonsterDatas.h"

namespace Orvane::Content {

using nlohmann::json;
using Platform::GameObject;

namespace {
Platform::Vector3 VectorOr(const json& value, Platform::Vector3 fallback) {
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number())
        return fallback;
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

json SceneSettings() {
    const auto* asset = Platform::Resources::Load<Platform::TextAsset>("MainScene");
    if (asset == nullptr) {
        Platform::Log::Warning("content", "resources/MainScene.json is missing; using built-in scene values");
        return json::object();
    }
    json settings = json::parse(asset->text(), nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        Platform::Log::Error("content", "resources/MainScene.json is not a JSON object; using built-in scene values");
        return json::object();
    }
    return settings;
}

void AddCamera(const json& settings) {
    const json camera = settings.value("camera", json::object());
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform()->SetLocalPosition(VectorOr(camera.value("position", json()), {0, 14, -15}));
    object->transform()->SetLocalEulerAngles(VectorOr(camera.value("eulerAngles", json()), {48, 0, 0}));
    auto* lens = object->AddComponent<Platform::Camera>();
    const json fieldOfView = camera.value("fieldOfView", json());
    if (fieldOfView.is_number() && fieldOfView.get<float>() > 1 && fieldOfView.get<float>() < 179)
        lens->fieldOfView = fieldOfView.get<float>();
    object->AddComponent<Cam>()->nqCamera = lens;
}

void AddSun(const json& settings) {
    const json sun = settings.value("sun", json::object());
    GameObject* object = GameObject::Create("Sun");
    object->transform()->SetEulerAngles(VectorOr(sun.value("eulerAngles", json()), {55, -35, 0}));
    auto* light = object->AddComponent<Platform::Light>();
    const json intensity = sun.value("intensity", json());
    if (intensity.is_number() && intensity.get<float>() >= 0) light->intensity = intensity.get<float>();
}
}  // namespace

bool MainScene::Build() {
    if (MonsterBuilder::RegisterAll() == 0) {
        Platform::Log::Error("content", "the monster roster could not be built");
        return false;
    }
    const int mapCount = MapBuilder::RegisterAll();
    if (mapCount == 0) {
        Platform::Log::Error("content", "no usable level template under resources/Maps");
        return false;
    }
    const json settings = SceneSettings();

    GameObject::Create("DataManager")->AddComponent<DataManager>();
    GameObject::Create("GameSaver")->AddComponent<GameSaver>();
    if (!BuffCatalog::Fill(*GameObject::Create("BuffDatas")->AddComponent<BuffDatas>())) return false;
    if (!MonsterBuilder::FillCatalog(*GameObject::Create("MonsterDatas")->AddComponent<MonsterDatas>())) return false;
    // Face sets name the monster and buff icons the two catalogs have just registered.
    if (!StartingDice::RegisterAll()) return false;
    auto* resources = GameObject::Create("ResourcesManager")->AddComponent<ResourcesManager>();
    resources->maps().resize(static_cast<size_t>(mapCount));
    resources->numberMaps = mapCount;
    const json levels = settings.value("levels", json::object());
    const json ignoreFirst = levels.value("ignoreFirstMapRandom", json());
    resources->ignoreFirstMapRandom = ignoreFirst.is_number_integer() ? ignoreFirst.get<int>() : 1;

    AddCamera(settings);
    AddSun(settings);
    GameObject::Create("Player")->AddComponent<Player>();
    GameObject::Create("Game")->AddComponent<Game>();
    return true;
}

}  // namespace Orvane::Content
