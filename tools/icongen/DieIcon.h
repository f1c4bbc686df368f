#pragma once

#include <cstdint>
#include <vector>

namespace Orvane::IconGen {

// The sizes, in pixels, the game's icon is drawn at for the desktop's icon theme.
inline constexpr int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The game's icon: one of its white dice in three-quarter view, showing 1, 2 and 3 in the game's blue, standing on a
// soft shadow; transparent around it. `size` x `size` pixels, 4 bytes a pixel (straight alpha), rows from the top.
std::vector<uint8_t> DrawDieIcon(int size);

}  // namespace Orvane::IconGen
