#pragma once

namespace Orvane {
class FeaturesUnlock;
}

namespace Orvane::Content {

// The feature unlock of the main scene, disabled until the game starts it, with its steps from
// resources/Unlocks/Steps.json: each step's unlock level, what it unlocks ("monster:<name>" or "buff:<name>", the
// inventory cell of that item, which a LockedIcon then guards) and the picture of the step on the win screen's bar.
// Needs the customization screen built. A step that names nothing known is left out, logged; none when the file is
// missing or unreadable.
class FeaturesUnlockBuilder {
public:
    static constexpr const char* PATH = "Unlocks/Steps";
    static constexpr const char* FILE_NAME = "resources/Unlocks/Steps.json";

    static FeaturesUnlock* Build();
};

}  // namespace Orvane::Content
