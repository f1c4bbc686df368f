#pragma once

#include <vector>

#include "progression/JsonFields.h"
#include "progression/MonsterStackData.h"

namespace Orvane {

// The inventory of a customization panel: one entry per cell, in the cells' order. The buff panel uses it too.
class MonsterInventoryData {
public:
    std::vector<MonsterStackData> stack;

    friend bool operator==(const MonsterInventoryData&, const MonsterInventoryData&) = default;
};

template <class Json>
void to_json(Json& json, const MonsterInventoryData& data) {
    json = Json::object();
    json["stack"] = data.stack;
}

template <class Json>
void from_json(const Json& json, MonsterInventoryData& data) {
    JsonFields::RequireObject(json, "an inventory");
    JsonFields::Read(json, "stack", data.stack);
}

}  // namespace Orvane
