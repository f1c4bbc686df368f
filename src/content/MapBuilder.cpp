#include "content/MapBuilder.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "arena/TextureTiler.h"
#include "content/MapElements.h"
#include "content/OpponentBuilder.h"
#include "content/ResourceObject.h"

#include "core/Map.h"
#include "core/ResourcesManager.h"
#include "menus/ExcludeBonus.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/TextAsset.h"

namespace Orvane::Content {

using Platform::GameObject;
using Platform::Vector3;

namespace {
// Large soft checks of two close greens, under the floor's colour: the eye reads distances on the arena by them.
std::unique_ptr<Platform::Sprite> FloorChecks() {
    constexpr int SIZE = 64;
    std::vector<uint8_t> rgba(static_cast<size_t>(SIZE * SIZE * 4), 255);
    for (int row = 0; row < SIZE; ++row)
        for (int column = 0; column < SIZE; ++column)
            if ((row < SIZE / 2) != (column < SIZE / 2))
                for (int channel = 0; channel < 3; ++channel)
                    rgba[static_cast<size_t>((row * SIZE + column) * 4 + channel)] = 236;
    return std::make_unique<Platform::Sprite>("FloorChecks", SIZE, SIZE, std::move(rgba));
}

// Every arena block is a unit box scaled to its size: one mesh and two materials shared by all levels.
struct ArenaLook {
    std::shared_ptr<Platform::Mesh> box = Platform::MeshBuilder::Box();
    std::unique_ptr<Platform::Sprite> checks = FloorChecks();
    std::shared_ptr<Platform::Material> floor = [this] {
        auto material = std::make_shared<Platform::Material>("Floor", Platform::Color{0.56f, 0.72f, 0.45f, 1});
        material->SetMainTexture(checks.get());
        return material;
    }();
    std::shared_ptr<Platform::Material> obstacle =
        std::make_shared<Platform::Material>("Rock", Platform::Color{0.58f, 0.52f, 0.5f, 1});
    std::shared_ptr<Platform::Material> rim =
        std::make_shared<Platform::Material>("Rim", Platform::Color{0.42f, 0.3f, 0.2f, 1});
};

// One pair of checks every four units, whatever the floor's size.
constexpr float FLOOR_TILES_PER_UNIT = 0.25f;
// Low enough to see over from the player's seat, high enough that a die rolling at full speed bounces back.
constexpr float RIM_HEIGHT = 1.0f;
constexpr float RIM_THICKNESS = 0.4f;
// The rim's colliders reach this high above the floor, unseen above the drawn wall: the opponent's wide throws would
// otherwise fly over a wall low enough to see over.
constexpr float RIM_BARRIER_HEIGHT = 5.0f;

const ArenaLook& Look() {
    static const ArenaLook look;
    return look;
}

// A solid block: drawn, and a static collider the dice bounce on and the navigation mesh is built from.
Platform::BoxCollider* MakeSolid(GameObject& object, const std::shared_ptr<Platform::Material>& material) {
    auto* renderer = object.AddComponent<Platform::MeshRenderer>();
    renderer->mesh = Look().box;
    renderer->SetSharedMaterial(material);
    return object.AddComponent<Platform::BoxCollider>();
}

// How far designer numbers may go: an arena a few tens of units across, seen from its centre. Anything beyond
// cannot be played and makes the navigation-mesh build blow up (a 1e9 floor, a rock at 1e30).
constexpr ResourceObject::Range FLOOR_SIZE{4, 100};
constexpr ResourceObject::Range POSITION{-100, 100};
constexpr ResourceObject::Range OBSTACLE_SIZE{0.05, 100};
constexpr ResourceObject::Range ROTATION{-360, 360};
constexpr ResourceObject::Range RIM_SIZE{0.05, 10};
constexpr ResourceObject::Range RIM_BARRIER{0.05, 50};

bool AddFloor(GameObject& root, const ResourceObject& layout, float& width, float& length) {
    const std::optional<ResourceObject> floor = layout.Object("floor", true);
    if (!floor) return false;
    const std::optional<float> readWidth = floor->Number("width", FLOOR_SIZE);
    const std::optional<float> readLength = floor->Number("length", FLOOR_SIZE);
    if (!readWidth || !readLength) return false;
    width = *readWidth;
    length = *readLength;
    GameObject* object = GameObject::Create("Floor", root.transform());
    object->transform()->SetLocalPosition({0, -0.25f, 0});
    object->transform()->SetLocalScale({width, 0.5f, length});
    MakeSolid(*object, Look().floor);
    object->AddComponent<TextureTiler>()->tileMultiplier = {FLOOR_TILES_PER_UNIT, FLOOR_TILES_PER_UNIT};
    return true;
}

// The low wall all round the floor that keeps rolling dice in the arena: the far and near walls span the floor's
// width, the side walls its whole length and the corners. Standing outside the floor, it leaves all of it walkable.
bool AddRim(GameObject& root, const ResourceObject& layout, float width, float length) {
    const std::optional<ResourceObject> rim = layout.Object("rim");
    if (!rim) return false;
    const std::optional<float> height = rim->Number("height", RIM_SIZE, RIM_HEIGHT);
    const std::optional<float> thickness = rim->Number("thickness", RIM_SIZE, RIM_THICKNESS);
    const std::optional<float> barrier = rim->Number("barrier", RIM_BARRIER, RIM_BARRIER_HEIGHT);
    if (!height || !thickness || !barrier) return false;
    // In the wall's own unit-box frame: from its foot up to the barrier's height, never lower than the wall.
    const float reach = std::max(*barrier, *height) / *height;
    GameObject* parent = GameObject::Create("Rim", root.transform());
    const float x = (width + *thickness) / 2, z = (length + *thickness) / 2;
    const float y = *height / 2;
    const struct {
        const char* name;
        Vector3 position;
        Vector3 size;
    } walls[] = {
        {"RimFar", {0, y, z}, {width, *height, *thickness}},
        {"RimNear", {0, y, -z}, {width, *height, *thickness}},
        {"RimLeft", {-x, y, 0}, {*thickness, *height, length + 2 * *thickness}},
        {"RimRight", {x, y, 0}, {*thickness, *height, length + 2 * *thickness}},
    };
    for (const auto& wall : walls) {
        GameObject* object = GameObject::Create(wall.name, parent->transform());
        object->transform()->SetLocalPosition(wall.position);
        object->transform()->SetLocalScale(wall.size);
        Platform::BoxCollider* collider = MakeSolid(*object, Look().rim);
        collider->SetSize({1, reach, 1});
        collider->SetCenter({0, (reach - 1) / 2, 0});
    }
    return true;
}

bool AddObstacle(GameObject& root, const ResourceObject& obstacle) {
    const std::optional<Vector3> position = obstacle.Vector("position", POSITION);
    const std::optional<Vector3> size = obstacle.Vector("size", OBSTACLE_SIZE);
    const std::optional<std::string> name = obstacle.String("name", "Obstacle");
    const std::optional<float> rotationY = obstacle.Number("rotationY", ROTATION, 0.0f);
    if (!position || !size || !name || !rotationY) return false;
    GameObject* object = GameObject::Create(*name, root.transform());
    object->transform()->SetLocalPosition(*position);
    object->transform()->SetLocalEulerAngles({0, *rotationY, 0});
    object->transform()->SetLocalScale(*size);
    object->SetTag("Obstacle");
    MakeSolid(*object, Look().obstacle);
    return true;
}

std::string FileOf(const std::string& mapName) { return "resources/" + ResourcesManager::PATH_MAP + mapName + ".json"; }

// The index of a layout named "Map<n>", or none.
std::optional<int> IndexOf(const std::string& name) {
    constexpr std::string_view PREFIX = "Map";
    if (name.size() <= PREFIX.size() || name.compare(0, PREFIX.size(), PREFIX) != 0) return std::nullopt;
    int index = 0;
    const char* first = name.data() + PREFIX.size();
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, index);
    if (error != std::errc() || end != last || index < 0) return std::nullopt;
    return index;
}

// "excludeBonuses": the keys of the timed bonuses that do not run on this map.
bool AddExcludedBonuses(GameObject& root, const ResourceObject& layout) {
    const nlohmann::json* keys = layout.Authored("excludeBonuses");
    if (keys == nullptr) return true;
    if (!keys->is_array() ||
        !std::all_of(keys->begin(), keys->end(), [](const nlohmann::json& key) { return key.is_string(); })) {
        layout.Report("excludeBonuses", "must be an array of bonus keys");
        return false;
    }
    root.AddComponent<ExcludeBonus>()->bonuses = keys->get<std::vector<std::string>>();
    return true;
}
}  // namespace

std::unique_ptr<GameObject> MapBuilder::Build(const std::string& mapName, const std::string& layoutJson) {
    const std::optional<ResourceObject> layout = ResourceObject::Parse(FileOf(mapName), layoutJson);
    if (!layout) return nullptr;
    std::unique_ptr<GameObject> root = GameObject::CreateTemplate(mapName);
    root->AddComponent<Map>();
    root->AddComponent<Platform::NavMeshSurface>();
    float width = 0, length = 0;
    if (!AddFloor(*root, *layout, width, length) || !AddRim(*root, *layout, width, length)) return nullptr;
    const std::optional<std::vector<ResourceObject>> obstacles = layout->Objects("obstacles");
    if (!obstacles) return nullptr;
    for (const ResourceObject& obstacle : *obstacles)
        if (!AddObstacle(*root, obstacle)) return nullptr;
    const nlohmann::json* elements = layout->Authored("elements");
    if (!MapElements::Add(*root, mapName, elements != nullptr ? *elements : nlohmann::json(), width, length))
        return nullptr;
    if (!AddExcludedBonuses(*root, *layout)) return nullptr;
    if (layout->Has("opponent")) {
        const std::optional<ResourceObject> opponent = layout->Object("opponent");
        if (!opponent || OpponentBuilder::Build(*root, *opponent) == nullptr) return nullptr;
    }
    return root;
}

std::vector<std::string> MapBuilder::RegisterAll() {
    std::map<int, const Platform::TextAsset*> layouts;
    for (const Platform::TextAsset* layout : Platform::Resources::LoadAll<Platform::TextAsset>(FOLDER)) {
        if (const std::optional<int> index = IndexOf(layout->name()))
            layouts.emplace(*index, layout);
        else
            Platform::Log::Warning("content", FileOf(layout->name()) + " is not named Map<number>; it is not a level");
    }
    std::vector<std::string> registered;
    int expected = 0;
    for (const auto& [index, layout] : layouts) {
        const std::string name = "Map" + std::to_string(index);
        if (index != expected) {
            const std::string missing = index == expected + 1 ? FileOf("Map" + std::to_string(expected)) + " is"
                                                              : FileOf("Map" + std::to_string(expected)) + " to Map" +
                                                                    std::to_string(index - 1) + ".json are";
            Platform::Log::Error("content", missing + " missing: the levels go on with " + name + ".json");
        }
        expected = index + 1;
        std::unique_ptr<GameObject> levelTemplate = Build(name, layout->text());
        if (levelTemplate == nullptr) {
            Platform::Log::Error("content", FileOf(name) + " is left out of the levels (see above)");
            continue;
        }
        Platform::Resources::AddTemplate(ResourcesManager::PATH_MAP + name, std::move(levelTemplate));
        registered.push_back(name);
    }
    return registered;
}

}  // namespace Orvane::Content
