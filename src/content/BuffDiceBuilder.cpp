/*
 * Registers the dice templates first, then loads each face count back to wire its landing effects,
 * passing over any that does not load.
 */
#include "content/BuffDiceBuilder.h"

#include "combat/BuffDice.h"
#include "content/BuffEffects.h"
#include "platform/resources/Resources.h"

namespace Orvane::Content {

void BuffDiceBuilder::RegisterAll() {
    DiceBuilder::RegisterAll<BuffDice>(KIND, LOOK);
    for (int faces : DiceBuilder::FACE_COUNTS)
        if (auto* dice = Platform::Resources::Load<BuffDice>(DiceBuilder::TemplatePath(faces, KIND)))
            BuffEffects::Wire(*dice);
}

}  // namespace Orvane::Content
