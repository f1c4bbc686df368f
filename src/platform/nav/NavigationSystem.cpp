/*
 * Keeps the surfaces' meshes and the crowd standing on the newest one, both made on demand. Crowd
 * is the central step: it asks ActiveMesh for the mesh, building it if necessary, and replaces a
 * crowd that stands on another. The crowd refers to its mesh, so code that frees a mesh must drop
 * the crowd first.
 */
#include "platform/nav/NavigationSystem.h"

#include <algorithm>

#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

NavigationSystem::NavigationSystem(Scene& scene) : SceneSystem(scene) {}

// Agents have to leave while the crowd still exists; destroying the members alone would not call
// Leave.
NavigationSystem::~NavigationSystem() { DropCrowd(); }

NavigationSystem::SurfaceMesh* NavigationSystem::Find(const NavMeshSurface& surface) {
    auto it = std::find_if(_surfaces.begin(), _surfaces.end(),
                           [&](const SurfaceMesh& entry) { return entry.surface.Get() == &surface; });
    // Points into the vector, so adding or erasing a surface invalidates it.
    return it != _surfaces.end() ? &*it : nullptr;
}

void NavigationSystem::AddSurface(NavMeshSurface& surface) {
    if (Find(surface) != nullptr) return;
    // The new surface takes over at once: agents leave the old mesh now and join the new one when it is needed.
    DropCrowd();
    _surfaces.push_back({Ref<NavMeshSurface>(&surface), nullptr, false});
}

void NavigationSystem::RemoveSurface(NavMeshSurface& surface) {
    SurfaceMesh* entry = Find(surface);
    if (entry == nullptr) return;
    // With surfaces A then B, a crowd stands on B, so removing A leaves it alone; removing B ends
    // it, and the next Crowd call falls back to A.
    DropCrowdOn(entry->mesh.get());
    _surfaces.erase(_surfaces.begin() + (entry - _surfaces.data()));
}

void NavigationSystem::Rebuild(NavMeshSurface& surface) {
    SurfaceMesh* entry = Find(surface);
    if (entry == nullptr) return;
    DropCrowdOn(entry->mesh.get());
    // The assignment frees the previous mesh, hence the drop before it.
    entry->mesh = surface.BuildMesh();
    entry->built = true;
}

const NavMeshData* NavigationSystem::ActiveMesh() {
    if (_surfaces.empty()) return nullptr;
    SurfaceMesh& newest = _surfaces.back();
    if (!newest.built) {
        // Marked even if the build yields no mesh, so that a failed build is not repeated every
        // frame; Rebuild is the way to try again.
        newest.built = true;
        if (NavMeshSurface* surface = newest.surface.Get()) newest.mesh = surface->BuildMesh();
    }
    return newest.mesh.get();
}

NavCrowd* NavigationSystem::Crowd() {
    const NavMeshData* mesh = ActiveMesh();
    if (_crowd != nullptr && &_crowd->mesh() == mesh) return _crowd.get();
    DropCrowd();
    if (mesh == nullptr) return nullptr;
    _crowd = std::make_unique<NavCrowd>(*mesh);
    for (NavMeshAgent* agent : _agents) agent->Join(*_crowd);
    return _crowd.get();
}

void NavigationSystem::DropCrowd() {
    if (_crowd == nullptr) return;
    for (NavMeshAgent* agent : _agents) agent->Leave();
    _crowd.reset();
}

void NavigationSystem::DropCrowdOn(const NavMeshData* mesh) {
    if (_crowd != nullptr && mesh != nullptr && &_crowd->mesh() == mesh) DropCrowd();
}

void NavigationSystem::AddAgent(NavMeshAgent& agent) {
    if (std::find(_agents.begin(), _agents.end(), &agent) != _agents.end()) return;
    _agents.push_back(&agent);
    // If Crowd has just made a new crowd, it already joined this agent from the list; the joined
    // check prevents a second join.
    if (NavCrowd* crowd = Crowd(); crowd != nullptr && !agent.joined()) agent.Join(*crowd);
}

void NavigationSystem::RemoveAgent(NavMeshAgent& agent) {
    auto it = std::find(_agents.begin(), _agents.end(), &agent);
    if (it == _agents.end()) return;
    agent.Leave();
    _agents.erase(it);
}

void NavigationSystem::Tick(FramePhase phase) {
    // Fetched before the delta is checked, so a pending mesh is built even while time stands
    // still.
    NavCrowd* crowd = Crowd();
    const float deltaTime = scene().clock().deltaTime();
    if (crowd == nullptr || deltaTime <= 0) return;
    for (NavMeshAgent* agent : _agents) agent->PrepareStep(deltaTime);
    crowd->Update(deltaTime);
    for (NavMeshAgent* agent : _agents) agent->FinishStep(deltaTime);
}

}  // namespace Orvane::Platform
