#include "content/OpponentBuilder.h"


#include "combat/BuffDice.h"
#include "combat/MonsterDice.h"
#include "content/BuffDiceBuilder.h"
#include "content/DiceBuilder.h"
#include "content/DicerLook.h"
#include "content/DiceDataAssets.h"
#include "content/HandAnimation.h"
#include "content/HpBarBuilder.h"
#include "content/SceneValues.h"
#include "content/StartingDice.h"
#include "dice/Challenger.h"
#include "dice/Clock.h"
#include "dice/DiceDataAsset.h"
#include "dice/Hand.h"
#include "platform/base/Log.h"
#include "platform/render/MeshBuilder.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

namespace Orvane::Content {

using nlohmann::json;
using Platform::GameObject;
using Platform::Vector3;

namespace {
// A hand in front of the challenger, its die held out toward the player on the hand's animated grip.
Hand* AddHand(Challenger& challenger, const char* name, float side, const Dice& original, DiceDataAsset* faces) {
    GameObject* object = GameObject::Create(name, challenger.transform());
    GameObject& grip = HandAnimation::Rig(*object, object->transform()->TransformPoint({side, 1.6f, 0.9f}));
    object->AddComponent<Clock>();
    auto* hand = object->AddComponent<Hand>();
    GameObject* parent = GameObject::Create("DiceParent", grip.transform());
    Dice* reserve = Platform::Instantiate(original, parent->transform());
    if (faces != nullptr) reserve->SetDiceData(faces);
    reserve->gameObject()->SetActive(false);
    hand->SetReserveDice(reserve);
    return hand;
}

void AddDummy(Challenger& challenger, GameObject& level, const json& settings) {
    GameObject* object = GameObject::Create("OpponentDummy", level.transform());
    object->transform()->SetLocalPosition(SceneValues::VectorOr(settings.value("position", json()), {-2.5f, 0, 10}));
    auto* dummy = object->AddComponent<Dicer>();
    dummy->hp = SceneValues::NumberOr(settings.value("hp", json()), 3, 1, 1000);
    const Platform::Color color = SceneValues::ColorOr(settings.value("color", json()), {0.8f, 0.45f, 0.4f, 1});
    dummy->SetColor(color);
    DicerLook::Of(*dummy).AddPart(Platform::MeshBuilder::Cylinder(0.35f, 1.6f), {0, 0.8f, 0}, color);
    HpBarBuilder::Attach(*object, HpBarBuilder::DECOY_HEIGHT, HpBarBuilder::DICER_WIDTH, nullptr, color);
    challenger._dummy = dummy;
}
}  // namespace

Challenger* OpponentBuilder::Build(GameObject& level, const std::string& mapName, const json& settings) {
    const std::string monsterPath = DiceBuilder::TemplatePath(6, StartingDice::MONSTER);
    const std::string buffPath = DiceBuilder::TemplatePath(6, BuffDiceBuilder::KIND);
    auto* monsterDie = Platform::Resources::Load<MonsterDice>(monsterPath);
    auto* buffDie = Platform::Resources::Load<BuffDice>(buffPath);
    if (monsterDie == nullptr || buffDie == nullptr) {
        const std::string& missing = monsterDie == nullptr ? monsterPath : buffPath;
        Platform::Log::Error("content", "level layout " + mapName + ": no " + missing + " template for the opponent");
        return nullptr;
    }
    DiceDataAsset* faces = nullptr;
    if (const json name = settings.value("startingDice", json()); name.is_string()) {
        faces = Platform::Resources::Load<DiceDataAsset>(std::string(DiceDataAssets::REGISTERED_FOLDER) + "/" +
                                                         name.get<std::string>());
        if (faces == nullptr)
            Platform::Log::Warning("content", "level layout " + mapName + ": unknown starting dice " +
                                                  name.get<std::string>() + ", the template's faces are kept");
    }

    GameObject* object = GameObject::Create("Challenger", level.transform());
    object->transform()->SetLocalPosition(SceneValues::VectorOr(settings.value("position", json()), {0, 0, 10}));
    object->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* challenger = object->AddComponent<Challenger>();
    challenger->hp = SceneValues::NumberOr(settings.value("hp", json()), 3, 1, 1000);
    challenger->SetTimePerThrow(SceneValues::NumberOr(settings.value("timePerThrow", json()), 9, 0.5f, 120));
    challenger->SetTimeBetweenDices(SceneValues::NumberOr(settings.value("timeBetweenDices", json()), 3, 0, 120));
    const Platform::Color color = SceneValues::ColorOr(settings.value("color", json()), {0.9f, 0.3f, 0.3f, 1});
    challenger->SetColor(color);
    DicerLook::Of(*challenger).AddPart(Platform::MeshBuilder::Capsule(0.45f, 1.8f), {0, 0.9f, 0}, color);
    HpBarBuilder::Attach(*object, HpBarBuilder::DICER_HEIGHT, HpBarBuilder::DICER_WIDTH, nullptr, color);
    challenger->SetLeftHand(AddHand(*challenger, "LeftHand", 0.55f, *monsterDie, faces));
    challenger->SetRightHand(AddHand(*challenger, "RightHand", -0.55f, *buffDie, nullptr));
    if (const json dummy = settings.value("dummy", json()); dummy.is_object()) AddDummy(*challenger, level, dummy);
    return challenger;
}

}  // namespace Orvane::Content
