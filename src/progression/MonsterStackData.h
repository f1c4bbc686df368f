#pragma once

#include "progression/IKey.h"
#include "progression/JsonFields.h"

namespace Orvane {

// One inventory cell of a customization panel.
class MonsterStackData : public IKey {
public:
    MonsterStackData() = default;
    MonsterStackData(int key, int stack, bool evolution) : key(key), stack(stack), evolution(evolution) {}

    // Catalog key of the item the cell shows (the evolved monster's key once evolved).
    int key = 0;
    // -1 unlimited, 0 empty, otherwise the number left.
    int stack = 0;
    bool evolution = false;

    int Key() const override { return key; }

    friend bool operator==(const MonsterStackData& a, const MonsterStackData& b) {
        return a.key == b.key && a.stack == b.stack && a.evolution == b.evolution;
    }
};

// `Key` repeats `key` for older readers; it is written last and never read back.
template <class Json>
void to_json(Json& json, const MonsterStackData& data) {
    json = Json::object();
    json["key"] = data.key;
    json["stack"] = data.stack;
    json["evolution"] = data.evolution;
    json["Key"] = data.Key();
}

template <class Json>
void from_json(const Json& json, MonsterStackData& data) {
    JsonFields::RequireObject(json, "an inventory cell");
    JsonFields::Read(json, "key", data.key);
    JsonFields::Read(json, "stack", data.stack, -1);
    JsonFields::Read(json, "evolution", data.evolution);
}

}  // namespace Orvane
