#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/GameObject.h"
#include "progression/Buff.h"

namespace Orvane {
class BuffDice;
}

namespace Orvane::Content {

// The one-shot effects a buff die leaves where it lands, one look per buff, each removing itself when done.
class BuffEffects {
public:
    // Where the templates are registered: "Effects/Buffs/<buff name>".
    static constexpr std::string_view FOLDER = "Effects/Buffs/";

    // The template of `buff`'s effect, named after the buff; none for a value outside the six buffs.
    static std::unique_ptr<Platform::GameObject> Make(Buff buff);
    // Gives `dice` the six effect templates, registering each the first time it is needed.
    static void Wire(BuffDice& dice);
};

}  // namespace Orvane::Content
