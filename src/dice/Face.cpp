/*
 * Passes a face's sprite to and from its renderer and reads the marker's height; without a
 * renderer, reads give null and writes are dropped.
 */
#include "dice/Face.h"

#include "platform/render/SpriteRenderer.h"

namespace Orvane {

Face::Face(const Face& other) = default;

Platform::Sprite* Face::GetSprite() const { return _sr ? _sr->sprite() : nullptr; }

void Face::SetSprite(Platform::Sprite* sprite) {
    if (_sr) _sr->SetSprite(sprite);
}

float Face::GetYPos() const { return transform()->position().y; }

Platform::SpriteRenderer* Face::Renderer() const { return _sr.Get(); }

void Face::SetRenderer(Platform::SpriteRenderer* renderer) { _sr = renderer; }

}  // namespace Orvane
