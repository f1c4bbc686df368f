#pragma once

#include <algorithm>
#include <cmath>

#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {

// A level with a navigation surface: a 20 × 20 floor whose top is y = 0 and, when asked for, a wall 8 long, 1 thick
// and 2 high across the middle (x from -4 to 4, z from -0.5 to 0.5).
class NavFixture : public SceneFixture {
protected:
    // Voxelising puts mesh edges up to a cell beyond where the exact geometry has them.
    static inline const float CELL = Platform::NavMeshBuildSettings().cellSize;
    static constexpr Platform::Vector3 WALL_CENTER{0, 1, 0};
    static constexpr Platform::Vector3 WALL_SIZE{8, 2, 1};

    Platform::GameObject* Level(const char* name = "Level", const Platform::Vector3& at = {}) {
        Platform::GameObject* level = Create(name);
        level->transform()->SetPosition(at);
        level->AddComponent<Platform::NavMeshSurface>();
        Box(level, "Floor", at + Platform::Vector3(0, -0.5f, 0), {20, 1, 20});
        return level;
    }
    Platform::GameObject* LevelWithWall() {
        Platform::GameObject* level = Level();
        Box(level, "Wall", WALL_CENTER, WALL_SIZE);
        return level;
    }
    Platform::BoxCollider* Box(Platform::GameObject* parent, const char* name, const Platform::Vector3& center,
                               const Platform::Vector3& size) {
        Platform::GameObject* box = Create(name, parent->transform());
        box->transform()->SetPosition(center);
        Platform::BoxCollider* collider = box->AddComponent<Platform::BoxCollider>();
        collider->SetSize(size);
        return collider;
    }
    Platform::NavMeshAgent* Agent(const char* name, const Platform::Vector3& position) {
        Platform::GameObject* object = Create(name);
        object->transform()->SetPosition(position);
        return object->AddComponent<Platform::NavMeshAgent>();
    }

    // Horizontal distance from `point` to the wall's footprint (negative inside).
    static float DistanceToWall(const Platform::Vector3& point) {
        const float dx = std::fabs(point.x - WALL_CENTER.x) - WALL_SIZE.x / 2;
        const float dz = std::fabs(point.z - WALL_CENTER.z) - WALL_SIZE.z / 2;
        if (dx <= 0 && dz <= 0) return std::max(dx, dz);
        return std::hypot(std::max(dx, 0.0f), std::max(dz, 0.0f));
    }
    // Smallest DistanceToWall along the polyline through `points`.
    template <class Points>
    static float ClosestApproachToWall(const Points& points) {
        float closest = 1e9f;
        for (size_t i = 0; i + 1 < points.size(); ++i)
            for (int step = 0; step <= 50; ++step)
                closest = std::min(closest, DistanceToWall(Platform::Vector3::Lerp(points[i], points[i + 1], step / 50.0f)));
        return closest;
    }
};

}  // namespace Orvane::Testing
