/*
 * Registers the monster and buff dice, then gives each one its starting face set. Icons, face sets
 * and dice templates have to be registered first, because the loop at the end looks the last two
 * up by path and ties them together.
 */
#include "content/StartingDice.h"

#include <string>

#include "combat/MonsterDice.h"
#include "content/BuffCatalog.h"
#include "content/BuffDiceBuilder.h"
#include "content/DiceBuilder.h"
#include "content/DiceDataAssets.h"
#include "dice/DiceDataAsset.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"

namespace Orvane::Content {

bool StartingDice::RegisterAll() {
    // The buff face sets name the buff icons; the monster icons come with the monsters.
    if (const auto buffs = BuffCatalog::Load()) BuffCatalog::RegisterIcons(*buffs);
    DiceDataAssets::RegisterAll();
    // Monster dice are built here and buff dice by their own builder; the loop below treats both
    // alike.
    DiceBuilder::RegisterAll<MonsterDice>(MONSTER);
    BuffDiceBuilder::RegisterAll();
    bool complete = true;
    for (std::string_view kind : {MONSTER, BuffDiceBuilder::KIND}) {
        for (int faces : DiceBuilder::FACE_COUNTS) {
            const std::string name = DiceBuilder::Name(faces, kind);
            auto* dice = Platform::Resources::Load<Dice>(DiceBuilder::TemplatePath(faces, kind));
            const std::string dataPath = std::string(DiceDataAssets::REGISTERED_FOLDER) + "/" + name;
            auto* data = Platform::Resources::Load<DiceDataAsset>(dataPath);
            // Either half missing counts as a failure. The loop carries on, so one run reports
            // every incomplete die and the others still get their faces.
            if (dice == nullptr || data == nullptr) {
                const std::string file = "resources/Dice/" + name + ".json";
                Platform::Log::Error("content", "no starting face set for the " + name + " die (" + file + ")");
                complete = false;
                continue;
            }
            dice->SetDiceData(data);
        }
    }
    return complete;
}

}  // namespace Orvane::Content
