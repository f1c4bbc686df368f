#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Orvane::SoundGen {

// The effects the game plays, one clip per name ("UIButton", "DiceLand", "Monster0", ...).
std::vector<std::unique_ptr<Platform::AudioClip>> MakeEffects();
// The looping music track.
std::unique_ptr<Platform::AudioClip> MakeMusic();

}  // namespace Orvane::SoundGen
