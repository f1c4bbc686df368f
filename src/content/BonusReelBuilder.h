#pragma once

#include <cstdint>

#include "content/MenuWidgets.h"
#include "platform/math/Vector3.h"

namespace Orvane {
class UI_BonusDiceManager;
}

namespace Orvane::Content {

// The bonus-dice menu of Home: the reel's own little scene (dice, camera, light) far below the arena on a layer of
// its own, drawn into a texture that the menu's reel image shows, with the claim and no-thanks buttons and the rarity
// label. The reel's dice lists are the face sets resources/Dice/Bonus<Rarity><n>.json. Values from the "bonusReel"
// object of the menus.
class BonusReelBuilder {
public:
    // The layer of the reel's renderers: only its own camera and light see it.
    static constexpr uint8_t LAYER = 9;
    static constexpr uint32_t LAYER_BIT = 1u << LAYER;
    // Where the reel's scene sits in the world, out of the arena's way.
    static constexpr Platform::Vector3 ORIGIN{0, -200, 0};
    static constexpr int TEXTURE_SIZE = 512;

    static UI_BonusDiceManager* Build(const ResourceObject& menus, const MenuWidgets::Palette& palette);
};

}  // namespace Orvane::Content
