#pragma once

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Ref.h"

namespace Orvane::Platform {

// A sprite on a quad in the x-y plane of its Transform, facing -z, sized by the sprite's pixels per unit and placed by
// its pivot. Unlit and blended; drawn from both sides. No sprite: nothing is drawn.
class SpriteRenderer : public Renderer {
public:
    Color color = Color::white();  // multiplied with the material's colour
    bool flipX = false;
    bool flipY = false;

    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    // Width and height in the object's own units.
    Vector2 size() const;

protected:
    void AppendTo(RenderFrame& frame, const Matrix4x4& localToWorld) const override;

private:
    Ref<Sprite> _sprite;
};

}  // namespace Orvane::Platform
