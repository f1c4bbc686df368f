#pragma once

#include "core/NQBehaviour.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace Orvane {

// The picture of a face cell, as the customization panel reads and writes it: the same image as the cell's icon.
class MonsterIcon : public NQBehaviour {
public:
    Platform::Ref<Platform::Image> _monsterImage;

    Platform::Sprite* GetSprite() const { return _monsterImage ? _monsterImage->sprite() : nullptr; }
    void SetSprite(Platform::Sprite* sprite) {
        if (_monsterImage) _monsterImage->SetSprite(sprite);
    }
};

}  // namespace Orvane
