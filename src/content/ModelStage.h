#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"

namespace Orvane::Platform {
class Camera;
class GameObject;
class RectTransform;
}  // namespace Orvane::Platform

namespace Orvane::Content {

// A 3D model shown inside a menu: a small stage of its own far below the arena, with a camera that draws only the
// models' layer into a square texture, its own light, and a rectangle of the menu that shows that texture. A canvas
// scales its children unevenly, so a model never stands in the menu itself. A stage costs nothing while inactive.
class ModelStage {
public:
    // Layer of the models: only the stage cameras see it, and only the stage lights light it.
    static constexpr uint8_t MODEL_LAYER = 5;
    static constexpr uint32_t MODEL_LAYER_BIT = 1u << MODEL_LAYER;
    // How far in front of its camera a model stands.
    static constexpr float MODEL_DEPTH = 3;

    // Where stage `slot` stands: the stages stand in a row below the arena, far enough apart that no camera sees
    // another stage's model. Each menu keeps to its own slots.
    static Platform::Vector3 Position(int slot);

    // A stage at `slot`, inactive, whose camera draws into a texture of `textureSize` pixels that `picture` shows.
    // Returns the stage's camera, on the stage's root.
    static Platform::Camera* Build(const char* name, int slot, int textureSize, Platform::RectTransform& picture);
    // A copy of `model` on the stage, upright MODEL_DEPTH in front of its camera, drawn on the models' layer.
    static Platform::GameObject* AddModel(const Platform::GameObject& model, Platform::Camera& stage);
};

}  // namespace Orvane::Content
