#pragma once

#include <vector>

#include "progression/JsonFields.h"

namespace Orvane {

// What sits on the faces of a panel's die.
class DiceData {
public:
    // Catalog key per face cell, cell 0 first. A saved pattern has an entry for every face cell, including cells the
    // current die hides.
    std::vector<int> pattern;

    friend bool operator==(const DiceData&, const DiceData&) = default;
};

template <class Json>
void to_json(Json& json, const DiceData& data) {
    json = Json::object();
    json["pattern"] = data.pattern;
}

template <class Json>
void from_json(const Json& json, DiceData& data) {
    JsonFields::RequireObject(json, "a dice configuration");
    JsonFields::Read(json, "pattern", data.pattern);
}

}  // namespace Orvane
