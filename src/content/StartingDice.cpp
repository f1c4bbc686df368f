#include "content/StartingDice.h"

#include <string>

#include "combat/MonsterDice.h"
#include "content/DiceBuilder.h"
#include "content/DiceDataAssets.h"
#include "dice/DiceDataAsset.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"

namespace Orvane::Content {

bool StartingDice::RegisterAll() {
    DiceDataAssets::RegisterAll();
    DiceBuilder::RegisterAll<MonsterDice>("Monster");
    bool complete = true;
    for (int faces : DiceBuilder::FACE_COUNTS) {
        const std::string name = "D" + std::to_string(faces) + "Monster";
        auto* dice = Platform::Resources::Load<MonsterDice>(std::string(DiceBuilder::FOLDER) + "/" + name);
        auto* data = Platform::Resources::Load<DiceDataAsset>(std::string(DiceDataAssets::REGISTERED_FOLDER) + "/" + name);
        if (dice == nullptr || data == nullptr) {
            Platform::Log::Error("content", "no starting face set for the " + name + " die (resources/Dice/" + name + ".json)");
            complete = false;
            continue;
        }
        dice->SetDiceData(data);
    }
    return complete;
}

}  // namespace Orvane::Content
