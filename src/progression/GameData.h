#pragma once

#include <optional>

#include "progression/JsonFields.h"
#include "progression/PanelData.h"

namespace Orvane {

// The saved customization document.
class GameData {
public:
    // 1 once the customization tutorial has been completed.
    int seenTuto = 0;
    std::optional<PanelData> monsterPanelData;
    std::optional<PanelData> buffPanelData;

    friend bool operator==(const GameData&, const GameData&) = default;
};

// The stored text keeps this member order: seenTuto, monsterPanelData, buffPanelData.
template <class Json>
void to_json(Json& json, const GameData& data) {
    json = Json::object();
    json["seenTuto"] = data.seenTuto;
    JsonFields::Write(json, "monsterPanelData", data.monsterPanelData);
    JsonFields::Write(json, "buffPanelData", data.buffPanelData);
}

// A stored null (the literal) reads as a fresh document.
template <class Json>
void from_json(const Json& json, GameData& data) {
    JsonFields::RequireObject(json, "the saved game");
    JsonFields::Read(json, "seenTuto", data.seenTuto, 0, 1);
    JsonFields::Read(json, "monsterPanelData", data.monsterPanelData);
    JsonFields::Read(json, "buffPanelData", data.buffPanelData);
}

}  // namespace Orvane
