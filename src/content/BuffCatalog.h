#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "progression/Buff.h"
#include "progression/BuffData.h"
#include "progression/BuffDatas.h"

namespace Orvane::Content {

// One buff as designers author it in resources/Buffs/Buffs.json. Cost and stock are the starting values of the
// buff's inventory cell; the colour is its icon's.
struct BuffEntry {
    int key = 0;
    Buff buff = Buff::Sword;
    std::string name;
    std::string description;
    int cost = 0;
    int stock = -1;
    Platform::Color color;
};

// Turns the authored buffs into icons ("Sprites/Buffs/<name>") and the records of the buff catalog.
class BuffCatalog {
public:
    static constexpr std::string_view PATH = "Buffs/Buffs";
    static constexpr std::string_view SPRITE_FOLDER = "Sprites/Buffs/";

    // The entries of a catalog text; none (with the reason in the log) when it is malformed: not JSON, a missing or
    // mistyped field, an unknown buff, a repeated key or name.
    static std::optional<std::vector<BuffEntry>> Parse(const std::string& text);
    // Parse of the text asset at PATH.
    static std::optional<std::vector<BuffEntry>> Load();
    // The icon of each entry, in entry order, registered at SPRITE_FOLDER + name. An icon already registered there
    // is reused, so sprites keep their identity however often this runs.
    static std::vector<Platform::Sprite*> RegisterIcons(const std::vector<BuffEntry>& entries);
    // One record per entry, in entry order, with its icon (RegisterIcons).
    static std::vector<BuffData> MakeRecords(const std::vector<BuffEntry>& entries);
    // Load, then the records into `catalog`. False, leaving the catalog as it was, when the content is unusable.
    static bool Fill(BuffDatas& catalog);

    static std::optional<Buff> BuffFromName(std::string_view name);
    // "Sword" for Buff::Sword; empty for a value outside the six buffs.
    static std::string_view NameOf(Buff buff);
};

}  // namespace Orvane::Content
