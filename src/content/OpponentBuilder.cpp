/*
 * Builds in two stages: the die templates and the challenger's own settings are loaded and checked
 * first, and scene objects are created only once they all pass. The challenger is then placed and
 * turned, because its hands are positioned through its transform, and it receives its body,
 * hit-point bar and two hands holding copies of the templates. A decoy, when the settings have
 * one, is created last under the level itself and linked to the challenger by pointer.
 */
#include "content/OpponentBuilder.h"

#include <memory>
#include <optional>
#include <string>

#include "combat/BuffDice.h"
#include "combat/MonsterDice.h"
#include "content/BuffDiceBuilder.h"
#include "content/DiceBuilder.h"
#include "content/DicerLook.h"
#include "content/DiceDataAssets.h"
#include "content/HandAnimation.h"
#include "content/HpBarBuilder.h"
#include "content/StartingDice.h"
#include "dice/Challenger.h"
#include "dice/Clock.h"
#include "dice/DiceDataAsset.h"
#include "dice/Hand.h"
#include "platform/base/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshBuilder.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

namespace Orvane::Content {

using Platform::GameObject;
using Platform::Vector3;

namespace {
// A hand in front of the challenger, its die held out toward the player on the hand's animated grip.
Hand* AddHand(Challenger& challenger, const char* name, float side, const Dice& original, DiceDataAsset* faces) {
    GameObject* object = GameObject::Create(name, challenger.transform());
    // The point is given in the challenger's own space and converted with its current transform,
    // so the challenger must be placed and turned before this call. With the default place (0, 0,
    // 10), a half turn and a level at the origin, side 0.55 gives the world point (-0.55, 1.6,
    // 9.1).
    GameObject& grip = HandAnimation::Rig(*object, object->transform()->TransformPoint({side, 1.6f, 0.9f}));
    object->AddComponent<Clock>();
    auto* hand = object->AddComponent<Hand>();
    GameObject* parent = GameObject::Create("DiceParent", grip.transform());
    Dice* reserve = Platform::Instantiate(original, parent->transform());
    // The mass goes on this copy, so the loaded template keeps its own; a die without a Rigidbody
    // is left as it is.
    if (auto* body = reserve->GetComponent<Platform::Rigidbody>()) body->SetMass(DiceBuilder::OPPONENT_DICE_MASS);
    if (faces != nullptr) reserve->SetDiceData(faces);
    reserve->gameObject()->SetActive(false);
    hand->SetReserveDice(reserve);
    return hand;
}

constexpr ResourceObject::Range POSITION{-100, 100};
constexpr ResourceObject::Range HIT_POINTS{1, 1000};

// Returns false before creating anything when a value is refused. The three reads run before the
// test, so one pass logs each bad value instead of stopping at the first.
bool AddDummy(Challenger& challenger, GameObject& level, const ResourceObject& settings) {
    const std::optional<Vector3> position = settings.Vector("position", POSITION, Vector3{-2.5f, 0, 10});
    const std::optional<float> hp = settings.Number("hp", HIT_POINTS, 3.0f);
    const std::optional<Platform::Color> color = settings.Color("color", Platform::Color{0.8f, 0.45f, 0.4f, 1});
    if (!position || !hp || !color) return false;
    GameObject* object = GameObject::Create("OpponentDummy", level.transform());
    // Local to the level, not to the challenger: moving the challenger in the layout does not move
    // its decoy.
    object->transform()->SetLocalPosition(*position);
    auto* dummy = object->AddComponent<Dicer>();
    dummy->hp = *hp;
    dummy->SetColor(*color);
    DicerLook::Of(*dummy).AddPart(Platform::MeshBuilder::Cylinder(0.35f, 1.6f), {0, 0.8f, 0}, *color);
    HpBarBuilder::Attach(*object, HpBarBuilder::DECOY_HEIGHT, HpBarBuilder::DICER_WIDTH, nullptr, *color);
    challenger._dummy = dummy;
    return true;
}
}  // namespace

Challenger* OpponentBuilder::Build(GameObject& level, const ResourceObject& settings) {
    const std::string monsterPath = DiceBuilder::TemplatePath(6, StartingDice::MONSTER);
    const std::string buffPath = DiceBuilder::TemplatePath(6, BuffDiceBuilder::KIND);
    auto* monsterDie = Platform::Resources::Load<MonsterDice>(monsterPath);
    auto* buffDie = Platform::Resources::Load<BuffDice>(buffPath);
    // When both templates are missing, the message names the monster one alone.
    if (monsterDie == nullptr || buffDie == nullptr) {
        const std::string& missing = monsterDie == nullptr ? monsterPath : buffPath;
        settings.ReportObject("needs the " + missing + " template for the opponent, and there is none");
        return nullptr;
    }
    const std::optional<Vector3> position = settings.Vector("position", POSITION, Vector3{0, 0, 10});
    const std::optional<float> hp = settings.Number("hp", HIT_POINTS, 3.0f);
    const std::optional<float> timePerThrow = settings.Number("timePerThrow", {0.5, 120}, 9.0f);
    const std::optional<float> timeBetweenDices = settings.Number("timeBetweenDices", {0, 120}, 3.0f);
    const std::optional<Platform::Color> color = settings.Color("color", Platform::Color{0.9f, 0.3f, 0.3f, 1});
    const std::optional<std::string> startingDice = settings.String("startingDice", "");
    // A missing member reads as an empty object, so none here means that "dummy" has a wrong type.
    const std::optional<ResourceObject> dummySettings = settings.Object("dummy");
    if (!position || !hp || !timePerThrow || !timeBetweenDices || !color || !startingDice || !dummySettings)
        return nullptr;
    DiceDataAsset* faces = nullptr;
    if (!startingDice->empty()) {
        faces = Platform::Resources::Load<DiceDataAsset>(std::string(DiceDataAssets::REGISTERED_FOLDER) + "/" +
                                                         *startingDice);
        // An unknown name costs only the custom faces: the opponent is still built, and the null
        // is passed on to AddHand, which then leaves the die's faces alone.
        if (faces == nullptr)
            Platform::Log::Warning("content", settings.file() + ": unknown starting dice " + *startingDice +
                                                  ", the template's faces are kept");
    }

    GameObject* object = GameObject::Create("Challenger", level.transform());
    object->transform()->SetLocalPosition(*position);
    object->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* challenger = object->AddComponent<Challenger>();
    challenger->hp = *hp;
    challenger->SetTimePerThrow(*timePerThrow);
    challenger->SetTimeBetweenDices(*timeBetweenDices);
    challenger->SetColor(*color);
    DicerLook::Of(*challenger).AddPart(Platform::MeshBuilder::Capsule(0.45f, 1.8f), {0, 0.9f, 0}, *color);
    HpBarBuilder::Attach(*object, HpBarBuilder::DICER_HEIGHT, HpBarBuilder::DICER_WIDTH, nullptr, *color);
    // After the half turn, local x 0.55 lies on the world's negative x side, so LeftHand appears
    // on the player's left. Only this hand takes the starting faces.
    challenger->SetLeftHand(AddHand(*challenger, "LeftHand", 0.55f, *monsterDie, faces));
    challenger->SetRightHand(AddHand(*challenger, "RightHand", -0.55f, *buffDie, nullptr));
    // Has tells an absent decoy from an empty one: without the member there is none, while
    // "dummy": {} builds one from the defaults, at (-2.5, 0, 10) with 3 hit points.
    if (settings.Has("dummy") && !AddDummy(*challenger, level, *dummySettings)) return nullptr;
    return challenger;
}

}  // namespace Orvane::Content
