#pragma once

#include "platform/resources/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "progression/IData.h"

namespace Orvane {

// One monster of the catalog. `prefab` is the root of the monster's template, which carries the Monster component
// (and with it the DifficultyLevel that ranks the monster, 0 to 5).
class MonsterData : public IData {
public:
    int key = 0;
    // The monster this one becomes when evolved.
    int evolveKey = 0;
    Platform::Ref<Platform::Sprite> sprite;
    Platform::Ref<Platform::Component> dragdrop;
    Platform::Ref<Platform::GameObject> prefab;

    int Key() const override { return key; }
    Platform::Sprite* Sprite() const override { return sprite.Get(); }
    Platform::GameObject* Prefab() const { return prefab.Get(); }

protected:
    Platform::Component* DragdropComponent() const override { return dragdrop.Get(); }
};

}  // namespace Orvane
