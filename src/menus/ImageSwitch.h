#pragma once

#include <vector>

#include "core/NQBehaviour.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace Orvane {

// Swaps the sprite of an image by index; bound to controls in the scene.
class ImageSwitch : public NQBehaviour {
public:
    // Scene values.
    void SetImage(Platform::Image* img);
    void SetSprites(std::vector<Platform::Sprite*> sprites);

    // Shows sprite `id`; an id outside the sprites leaves the image as it is.
    void SwitchImage(int id);

private:
    Platform::Ref<Platform::Image> _img;
    std::vector<Platform::Ref<Platform::Sprite>> _sprites;
};

}  // namespace Orvane
