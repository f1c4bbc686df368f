#include "content/MapBuilder.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "arena/TextureTiler.h"
#include "content/MapElements.h"
#include "content/OpponentBuilder.h"

#include "core/Map.h"
#include "core/ResourcesManager.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/TextAsset.h"

namespace Orvane::Content {

using nlohmann::json;
using Platform::GameObject;
using Platform::Vector3;

namespace {
bool ReadVector(const json& value, Vector3& out) {
    if (!value.is_array() || value.size() != 3) return false;
    for (const json& component : value)
        if (!component.is_number()) return false;
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    return true;
}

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

bool Fail(const std::string& mapName, const std::string& what) {
    Platform::Log::Error("content", "level layout " + mapName + ": " + what);
    return false;
}

bool AddFloor(GameObject& root, const std::string& mapName, const json& floor, float& width, float& length) {
    if (!floor.is_object() || !floor.value("width", json()).is_number() || !floor.value("length", json()).is_number())
        return Fail(mapName, "\"floor\" needs numeric \"width\" and \"length\"");
    width = floor["width"].get<float>();
    length = floor["length"].get<float>();
    if (width <= 0 || length <= 0) return Fail(mapName, "the floor must have a positive size");
    GameObject* object = GameObject::Create("Floor", root.transform());
    object->transform()->SetLocalPosition({0, -0.25f, 0});
    object->transform()->SetLocalScale({width, 0.5f, length});
    MakeSolid(*object, Look().floor);
    object->AddComponent<TextureTiler>()->tileMultiplier = {FLOOR_TILES_PER_UNIT, FLOOR_TILES_PER_UNIT};
    return true;
}

// A positive number from `settings[key]`, or `fallback` when the key is absent.
bool ReadSize(const std::string& mapName, const json& settings, const char* key, float fallback, float& out) {
    const json value = settings.value(key, json());
    if (value.is_null()) {
        out = fallback;
        return true;
    }
    if (!value.is_number() || value.get<float>() <= 0)
        return Fail(mapName, std::string("the rim's \"") + key + "\" must be a positive number");
    out = value.get<float>();
    return true;
}

// The low wall all round the floor that keeps rolling dice in the arena: the far and near walls span the floor's
// width, the side walls its whole length and the corners. Standing outside the floor, it leaves all of it walkable.
bool AddRim(GameObject& root, const std::string& mapName, const json& rim, float width, float length) {
    if (!rim.is_null() && !rim.is_object()) return Fail(mapName, "\"rim\" must be an object");
    const json settings = rim.is_object() ? rim : json::object();
    float height = 0, thickness = 0, barrier = 0;
    if (!ReadSize(mapName, settings, "height", RIM_HEIGHT, height) ||
        !ReadSize(mapName, settings, "thickness", RIM_THICKNESS, thickness) ||
        !ReadSize(mapName, settings, "barrier", RIM_BARRIER_HEIGHT, barrier))
        return false;
    // In the wall's own unit-box frame: from its foot up to the barrier's height, never lower than the wall.
    const float reach = std::max(barrier, height) / height;
    GameObject* parent = GameObject::Create("Rim", root.transform());
    const float x = (width + thickness) / 2, z = (length + thickness) / 2;
    const struct {
        const char* name;
        Vector3 position;
        Vector3 size;
    } walls[] = {
        {"RimFar", {0, height / 2, z}, {width, height, thickness}},
        {"RimNear", {0, height / 2, -z}, {width, height, thickness}},
        {"RimLeft", {-x, height / 2, 0}, {thickness, height, length + 2 * thickness}},
        {"RimRight", {x, height / 2, 0}, {thickness, height, length + 2 * thickness}},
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

bool AddObstacle(GameObject& root, const std::string& mapName, const json& obstacle) {
    Vector3 position, size;
    if (!obstacle.is_object() || !ReadVector(obstacle.value("position", json()), position) ||
        !ReadVector(obstacle.value("size", json()), size))
        return Fail(mapName, "every obstacle needs \"position\" and \"size\" as three numbers");
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) return Fail(mapName, "obstacle sizes must be positive");
    GameObject* object = GameObject::Create(obstacle.value("name", "Obstacle"), root.transform());
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalEulerAngles({0, obstacle.value("rotationY", 0.0f), 0});
    object->transform()->SetLocalScale(size);
    object->SetTag("Obstacle");
    MakeSolid(*object, Look().obstacle);
    return true;
}
}  // namespace

std::unique_ptr<GameObject> MapBuilder::Build(const std::string& mapName, const std::string& layoutJson) {
    const json layout = json::parse(layoutJson, nullptr, false);
    if (layout.is_discarded() || !layout.is_object()) {
        Fail(mapName, "not a JSON object");
        return nullptr;
    }
    std::unique_ptr<GameObject> root = GameObject::CreateTemplate(mapName);
    root->AddComponent<Map>();
    root->AddComponent<Platform::NavMeshSurface>();
    float width = 0, length = 0;
    if (!AddFloor(*root, mapName, layout.value("floor", json()), width, length) ||
        !AddRim(*root, mapName, layout.value("rim", json()), width, length))
        return nullptr;
    const json obstacles = layout.value("obstacles", json::array());
    if (!obstacles.is_array()) {
        Fail(mapName, "\"obstacles\" must be an array");
        return nullptr;
    }
    for (const json& obstacle : obstacles)
        if (!AddObstacle(*root, mapName, obstacle)) return nullptr;
    if (!MapElements::Add(*root, mapName, layout.value("elements", json()), width, length)) return nullptr;
    const json opponent = layout.value("opponent", json());
    if (!opponent.is_null()) {
        if (!opponent.is_object()) {
            Fail(mapName, "\"opponent\" must be an object");
            return nullptr;
        }
        if (OpponentBuilder::Build(*root, mapName, opponent) == nullptr) return nullptr;
    }
    return root;
}

int MapBuilder::RegisterAll() {
    int count = 0;
    for (;; ++count) {
        const std::string name = "Map" + std::to_string(count);
        const std::string path = ResourcesManager::PATH_MAP + name;
        const auto* layout = Platform::Resources::Load<Platform::TextAsset>(path);
        if (layout == nullptr) break;
        std::unique_ptr<GameObject> levelTemplate = Build(name, layout->text());
        if (levelTemplate == nullptr) break;
        Platform::Resources::AddTemplate(path, std::move(levelTemplate));
    }
    return count;
}

}  // namespace Orvane::Content
