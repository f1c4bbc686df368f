#include "content/ModelStage.h"

#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Content {

namespace {
// Wide enough for a die at MODEL_DEPTH, with a margin for its corners as it turns.
constexpr float FIELD_OF_VIEW = 20;
constexpr float STAGE_DEPTH = -500;
constexpr float STAGE_SPACING = 10;
// The camera looks down on the model a little, as the player looks at the dice in the arena: a model turning about
// the vertical shows its top as well as its sides.
constexpr float VIEW_PITCH = 25;
// From above and to the left, as the arena's sun falls on the dice in play.
const Platform::Vector3 LIGHT_ANGLES{50, -30, 0};
}  // namespace

Platform::Vector3 ModelStage::Position(int slot) { return {STAGE_SPACING * static_cast<float>(slot), STAGE_DEPTH, 0}; }

Platform::Camera* ModelStage::Build(const char* name, int slot, int textureSize, Platform::RectTransform& picture) {
    Platform::GameObject* stage = Platform::GameObject::Create(name);
    stage->SetActive(false);
    stage->transform()->SetPosition(Position(slot));
    stage->transform()->SetEulerAngles({VIEW_PITCH, 0, 0});
    auto* camera = stage->AddComponent<Platform::Camera>();
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->nearClipPlane = MODEL_DEPTH / 4;
    camera->farClipPlane = MODEL_DEPTH * 2;
    camera->backgroundColor = {0, 0, 0, 0};
    camera->cullingMask = MODEL_LAYER_BIT;
    camera->targetTexture = std::make_shared<Platform::RenderTexture>(textureSize, textureSize, name);

    // No shadows: a lone turning model has nothing to cast them on, and the stage draws one pass only.
    Platform::GameObject* lamp = Platform::GameObject::Create("Light", stage->transform());
    lamp->transform()->SetEulerAngles(LIGHT_ANGLES);
    auto* light = lamp->AddComponent<Platform::Light>();
    light->cullingMask = MODEL_LAYER_BIT;
    light->shadows = Platform::LightShadows::None;

    auto* shown = picture.gameObject()->AddComponent<Platform::RawImage>();
    shown->texture = camera->targetTexture;
    shown->raycastTarget = false;
    return camera;
}

Platform::GameObject* ModelStage::AddModel(const Platform::GameObject& model, Platform::Camera& stage) {
    Platform::GameObject* copy = Platform::Instantiate(model, stage.transform());
    if (copy == nullptr) return nullptr;
    copy->transform()->SetLocalPosition({0, 0, MODEL_DEPTH});
    // Upright, below the camera that looks down on it, so that it turns about its own vertical.
    copy->transform()->SetRotation(Platform::Quaternion::identity());
    Platform::Renderer::SetLayerInChildren(*copy, MODEL_LAYER);
    return copy;
}

}  // namespace Orvane::Content
