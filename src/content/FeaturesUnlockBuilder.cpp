/*
 * Reads the unlock steps from a text asset and builds a FeaturesUnlock that holds the inventory
 * cells each level frees. Each step passes through StepOf, which looks up its cells with
 * GuardedCell and puts a LockedIcon on them. The cells are found through the customization classes
 * by sprite, so those must have their cells before Build runs.
 */
#include "content/FeaturesUnlockBuilder.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/BuffCatalog.h"
#include "content/MonsterBuilder.h"
#include "content/ResourceObject.h"
#include "customization/CustomizeBuff.h"
#include "customization/CustomizeMonster.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/TextAsset.h"
#include "platform/scene/GameObject.h"
#include "progression/FeaturesUnlock.h"
#include "progression/LockedIcon.h"

namespace Orvane::Content {

namespace {
constexpr const char* CONSEQUENCE = "the step is left out";
constexpr ResourceObject::Range LEVELS{1, 100000};

// The inventory cell of "monster:<name>" or "buff:<name>", now guarded by a LockedIcon.
Platform::GameObject* GuardedCell(const std::string& feature) {
    // Only the first colon splits: "monster:Slime" gives the kind "monster" and the name "Slime".
    const size_t colon = feature.find(':');
    if (colon == std::string::npos) return nullptr;
    const std::string kind = feature.substr(0, colon), name = feature.substr(colon + 1);
    DragDrop* cell = nullptr;
    if (kind == "monster")
        cell = CustomizeMonster::CellOf(Platform::Resources::Load<Platform::Sprite>(MonsterBuilder::SPRITE_FOLDER + name));
    else if (kind == "buff")
        cell = CustomizeBuff::CellOf(
            Platform::Resources::Load<Platform::Sprite>(std::string(BuffCatalog::SPRITE_FOLDER) + name));
    // Reached for an unknown kind as well as for an item without a cell; StepOf reports both.
    if (cell == nullptr) return nullptr;
    LockedIcon* guard = cell->GetComponent<LockedIcon>();
    // An existing guard is reused, so a cell named twice carries one LockedIcon.
    if (guard == nullptr) guard = cell->gameObject()->AddComponent<LockedIcon>();
    guard->dd = cell;
    return cell->gameObject();
}

std::optional<UnlockData> StepOf(const ResourceObject& step) {
    const std::optional<int> level = step.Integer("level", LEVELS);
    const std::optional<std::string> sprite = step.String("sprite", std::string());
    if (!level || !sprite) return std::nullopt;
    UnlockData data;
    data.level = *level;
    data.sprite = Platform::Resources::Load<Platform::Sprite>(*sprite);
    const nlohmann::json* features = step.Authored("features");
    if (features == nullptr || !features->is_array() || features->empty()) {
        step.Report("features", "must be a list of \"monster:<name>\" or \"buff:<name>\"");
        return std::nullopt;
    }
    // An entry that is not a string is treated like an unknown name, and a single such entry drops
    // the whole step.
    for (const nlohmann::json& feature : *features) {
        Platform::GameObject* object = feature.is_string() ? GuardedCell(feature.get<std::string>()) : nullptr;
        if (object == nullptr) {
            step.Report("features", "names " + feature.dump() + ", which is no inventory item");
            return std::nullopt;
        }
        data.features.emplace_back(object);
    }
    return data;
}
}  // namespace

FeaturesUnlock* FeaturesUnlockBuilder::Build() {
    const auto* asset = Platform::Resources::Load<Platform::TextAsset>(PATH);
    if (asset == nullptr) {
        Platform::Log::Error("content", std::string(FILE_NAME) + " is missing; nothing unlocks by level");
        return nullptr;
    }
    const std::optional<ResourceObject> file = ResourceObject::Parse(FILE_NAME, asset->text(), CONSEQUENCE);
    const std::optional<std::vector<ResourceObject>> steps = file ? file->Objects("steps", true) : std::nullopt;
    // Covers a file that did not parse as well as one without usable steps; nothing has been
    // created yet, so there is nothing to undo.
    if (!steps) return nullptr;

    // Its fields are set before it wakes, which locks what it guards.
    Platform::GameObject* object = Platform::GameObject::Create("FeaturesUnlock");
    object->SetActive(false);
    auto* unlock = object->AddComponent<FeaturesUnlock>();
    // Missing or unreadable both come out as false, so the locks stay in force.
    unlock->_unlockAll = file->Boolean("unlockAll", false).value_or(false);
    std::set<int> levels;
    for (const ResourceObject& step : *steps) {
        std::optional<UnlockData> data = StepOf(step);
        if (!data) continue;
        // The first valid step of a level wins. A step that StepOf rejected never gets here, so it
        // does not claim its level, and a later step may still use it.
        if (!levels.insert(data->level).second) {
            step.Report("level", "is the level of an earlier step; " + std::string(CONSEQUENCE));
            continue;
        }
        // Steps keep the order of the file; they are not sorted by level.
        unlock->_lockedFeatures.push_back(*std::move(data));
    }
    // Disabled before the object becomes active, so that it is already disabled when it wakes.
    unlock->SetEnabled(false);
    object->SetActive(true);
    return unlock;
}

}  // namespace Orvane::Content
