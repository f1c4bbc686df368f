#pragma once

#include <vector>

#include "dice/Face.h"

namespace Orvane {

// One logical face drawn at several places on the body; it counts as high as its highest drawing.
class MultiFaces : public Face {
public:
    MultiFaces() = default;
    MultiFaces(const MultiFaces& other);

    void SetSprite(Platform::Sprite* sprite) override;
    float GetYPos() const override;

    void SetLinkedIcons(std::vector<Platform::Ref<Platform::SpriteRenderer>> icons) { _linkedIcons = std::move(icons); }

private:
    std::vector<Platform::Ref<Platform::SpriteRenderer>> _linkedIcons;
};

}  // namespace Orvane
