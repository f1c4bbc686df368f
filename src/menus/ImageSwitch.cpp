/*
 * Keeps an image and a list of sprites, and puts the sprite at a requested index on the image.
 */
#include "menus/ImageSwitch.h"

#include "platform/resources/Sprite.h"
#include "platform/ui/Image.h"

namespace Orvane {

void ImageSwitch::SetImage(Platform::Image* img) { _img = img; }

void ImageSwitch::SetSprites(std::vector<Platform::Sprite*> sprites) {
    _sprites.assign(sprites.begin(), sprites.end());
}

void ImageSwitch::SwitchImage(int id) {
    // With three sprites, ids 0 to 2 pass, while -1 and 3 return here.
    if (!_img || id < 0 || static_cast<size_t>(id) >= _sprites.size()) return;
    _img->SetSprite(_sprites[static_cast<size_t>(id)].Get());
}

}  // namespace Orvane
