#pragma once

#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"

namespace Orvane {

namespace Platform {
class Sprite;
class SpriteRenderer;
}  // namespace Platform

// One face of a die: a marker whose height decides the result, and the sprite drawn on the face.
class Face : public NQBehaviour {
public:
    Face() = default;
    Face(const Face& other);

    Platform::Sprite* GetSprite() const;
    virtual void SetSprite(Platform::Sprite* sprite);
    // World height of the marker.
    virtual float GetYPos() const;

    Platform::SpriteRenderer* Renderer() const;
    void SetRenderer(Platform::SpriteRenderer* renderer);

private:
    Platform::Ref<Platform::SpriteRenderer> _sr;
};

}  // namespace Orvane
