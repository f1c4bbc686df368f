#include "content/PlayerSeat.h"

#include <string>
#include <string_view>

#include "combat/BuffDice.h"
#include "combat/MonsterDice.h"
#include "content/BuffDiceBuilder.h"
#include "content/DiceBuilder.h"
#include "content/DicerLook.h"
#include "content/HandAnimation.h"
#include "content/HpBarBuilder.h"
#include "content/SceneValues.h"
#include "content/StartingDice.h"
#include "dice/Character.h"
#include "dice/CharacterView.h"
#include "dice/Clock.h"
#include "dice/Hand.h"
#include "dice/Inputs.h"
#include "dice/Player.h"
#include "dice/TrajectoryPreview.h"
#include "platform/base/Log.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/LineRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

namespace Orvane::Content {

using Platform::GameObject;
using Platform::Vector3;

namespace {
// A hand on its own object under the dicer, its animated grip and dice parent where the held die shows, and the
// reserve die in it turned toward the player, so that the stack grows away from the player, up the screen.
// `field` names the member of the seat's values that places its grip.
Hand* AddHand(Platform::Transform& view, const char* name, const ResourceObject& seat, const char* field,
              const Vector3& fallbackPosition, std::string_view kind) {
    GameObject* object = GameObject::Create(name, &view);
    GameObject& grip = HandAnimation::Rig(*object, SceneValues::VectorOf(seat, field, fallbackPosition));
    object->AddComponent<Clock>();
    auto* hand = object->AddComponent<Hand>();
    GameObject* parent = GameObject::Create("DiceParent", grip.transform());
    parent->transform()->SetEulerAngles({0, 180, 0});
    Dice* reserve = nullptr;
    if (auto* die = Platform::Resources::Load<Dice>(DiceBuilder::TemplatePath(6, kind)))
        reserve = Platform::Instantiate(*die, parent->transform());
    if (reserve == nullptr) {
        Platform::Log::Error("content", std::string(name) + " has no die to hold");
        return hand;
    }
    reserve->gameObject()->SetActive(false);
    hand->SetReserveDice(reserve);
    return hand;
}

Dicer* AddDummy(GameObject& seat, const ResourceObject& settings) {
    GameObject* object = GameObject::Create("Dummy", seat.transform());
    object->transform()->SetPosition(SceneValues::VectorOf(settings, "position", {2.5f, 0, -3}));
    auto* dummy = object->AddComponent<Dicer>();
    dummy->hp = SceneValues::NumberOf(settings, "hp", 3, {1, 1000});
    const Platform::Color color = SceneValues::ColorOf(settings, "color", {0.85f, 0.7f, 0.45f, 1});
    dummy->SetColor(color);
    DicerLook& look = DicerLook::Of(*dummy);
    look.AddPart(Platform::MeshBuilder::Cylinder(0.35f, 1.6f), {0, 0.8f, 0}, color);
    look.AddPart(Platform::MeshBuilder::Box({1.3f, 0.2f, 0.2f}), {0, 1.2f, 0}, color);
    HpBarBuilder::Attach(*object, HpBarBuilder::DECOY_HEIGHT, HpBarBuilder::DICER_WIDTH, nullptr, color);
    return dummy;
}

// The touch adapter and the aimed throw's dotted line, both beside the player.
void AddControls(GameObject& seat) {
    GameObject::Create("Inputs", seat.transform())->AddComponent<Inputs>();
    GameObject* line = GameObject::Create("TrajectoryPreview", seat.transform());
    auto* lr = line->AddComponent<Platform::LineRenderer>();
    // The line runs from the held die, a few metres before the camera, and stays about that close along its arc:
    // a thin line reads there, a thick one hides the arena.
    lr->startWidth = 0.05f;
    lr->endWidth = 0.05f;
    lr->SetPositionCount(0);
    line->AddComponent<TrajectoryPreview>()->SetLineRenderer(lr);
}

// The character's view takes the camera's placement, and the camera rests at the view's origin: a shake of the
// camera ends where it began.
Platform::Transform& AddView(Character& character, const GameObject& camera) {
    GameObject* view = GameObject::Create("View", character.transform());
    view->transform()->SetPosition(camera.transform()->position());
    view->transform()->SetRotation(camera.transform()->rotation());
    view->AddComponent<CharacterView>();
    return *view->transform();
}

void SeatCamera(Platform::Transform& view, GameObject& camera) {
    camera.transform()->SetParent(&view, false);
    camera.transform()->SetLocalPosition(Vector3::zero());
    camera.transform()->SetLocalRotation(Platform::Quaternion::identity());
}
}  // namespace

Player* PlayerSeat::Build(const ResourceObject& settings, GameObject& camera) {
    const ResourceObject seat = SceneValues::ObjectOf(settings, "player");
    GameObject* root = GameObject::Create("Player");
    root->SetActive(false);
    auto* player = root->AddComponent<Player>();

    GameObject* object = GameObject::Create("Character", root->transform());
    object->transform()->SetPosition(SceneValues::VectorOf(seat, "position", {0, 0, -3}));
    auto* character = object->AddComponent<Character>();
    character->hp = SceneValues::NumberOf(seat, "hp", 3, {1, 1000});
    const Platform::Color color = SceneValues::ColorOf(seat, "color", {0.3f, 0.55f, 0.95f, 1});
    character->SetColor(color);
    DicerLook& look = DicerLook::Of(*character);
    look.shakeSeconds = DicerLook::CHARACTER_SHAKE_SECONDS;
    look.shakeStrength = DicerLook::CHARACTER_SHAKE_STRENGTH;
    look.AddPart(Platform::MeshBuilder::Capsule(0.45f, 1.8f), {0, 0.9f, 0}, color);
    HpBarBuilder::Attach(*object, HpBarBuilder::DICER_HEIGHT, HpBarBuilder::DICER_WIDTH, nullptr, color);
    for (int faces : DiceBuilder::FACE_COUNTS) {
        auto* monster = Platform::Resources::Load<MonsterDice>(DiceBuilder::TemplatePath(faces, StartingDice::MONSTER));
        auto* buff = Platform::Resources::Load<BuffDice>(DiceBuilder::TemplatePath(faces, BuffDiceBuilder::KIND));
        character->SetPrefabs(faces, monster, buff);
    }

    Platform::Transform& view = AddView(*character, camera);
    character->SetLeftHand(
        AddHand(view, "LeftHand", seat, "leftHand", {-0.6f, 7.3f, -11.58f}, StartingDice::MONSTER));
    character->SetRightHand(
        AddHand(view, "RightHand", seat, "rightHand", {0.6f, 7.3f, -11.58f}, BuffDiceBuilder::KIND));
    character->_dummy = AddDummy(*root, SceneValues::ObjectOf(seat, "dummy"));
    AddControls(*root);
    root->SetActive(true);
    SeatCamera(view, camera);
    // The hands ride on the camera itself, so that a shake of the view moves the world behind them and never the
    // held dice out from under the finger.
    for (Hand* hand : {character->LeftHand(), character->RightHand()})
        if (hand != nullptr) hand->transform()->SetParent(camera.transform(), true);
    return player;
}

}  // namespace Orvane::Content
