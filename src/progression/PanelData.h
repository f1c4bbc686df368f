#pragma once

#include <optional>

#include "progression/DiceData.h"
#include "progression/JsonFields.h"
#include "progression/MonsterInventoryData.h"

namespace Orvane {

// The saved state of one customization panel.
class PanelData {
public:
    // Extra mana capacity earned with rewarded advertisements on this panel, not the mana in use.
    int mana = 0;
    std::optional<DiceData> diceConfig;
    std::optional<MonsterInventoryData> monsters;

    friend bool operator==(const PanelData&, const PanelData&) = default;
};

template <class Json>
void to_json(Json& json, const PanelData& data) {
    json = Json::object();
    json["mana"] = data.mana;
    JsonFields::Write(json, "diceConfig", data.diceConfig);
    JsonFields::Write(json, "monsters", data.monsters);
}

template <class Json>
void from_json(const Json& json, PanelData& data) {
    JsonFields::RequireObject(json, "a panel");
    JsonFields::Read(json, "mana", data.mana, 0);
    JsonFields::Read(json, "diceConfig", data.diceConfig);
    JsonFields::Read(json, "monsters", data.monsters);
}

}  // namespace Orvane
