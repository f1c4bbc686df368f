/*
 * Makes the base drawing and the linked icons take one sprite and report one height.
 */
#include "dice/MultiFaces.h"

#include <algorithm>

#include "platform/render/SpriteRenderer.h"

namespace Orvane {

MultiFaces::MultiFaces(const MultiFaces& other) = default;

void MultiFaces::SetSprite(Platform::Sprite* sprite) {
    Face::SetSprite(sprite);
    for (const auto& icon : _linkedIcons)
        if (icon) icon->SetSprite(sprite);
}

float MultiFaces::GetYPos() const {
    // Starting from the base face gives a valid height even when no linked icon is live.
    float highest = Face::GetYPos();
    for (const auto& icon : _linkedIcons)
        if (icon) highest = std::max(highest, icon->transform()->position().y);
    return highest;
}

}  // namespace Orvane
