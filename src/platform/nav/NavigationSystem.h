#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"

namespace Orvane::Platform {

class NavCrowd;
class NavMeshAgent;
class NavMeshData;
class NavMeshSurface;

// The navigation of one scene: the meshes of its enabled surfaces (the newest surface's mesh is the active one) and
// the crowd of agents on the active mesh. A surface's mesh is built the first time anything needs it (a query, an
// agent, or the next agent step), so that everything under the surface is in place by then. When the active mesh
// changes, agents leave the old one at once (losing their paths) and stand on the new one as soon as it is built.
//
// Agents step at FramePhase::Animation, ahead of the animators (PRIORITY), with the scene's game delta: after Update
// and the scheduler, so destinations given during the frame are followed in the same frame; a time scale of 0
// freezes them. No game code runs while they step.
class NavigationSystem final : public SceneSystem {
public:
    static constexpr int PRIORITY = -100;

    explicit NavigationSystem(Scene& scene);
    ~NavigationSystem() override;

    uint32_t Phases() const override { return PhaseBit(FramePhase::Animation); }
    int Priority() const override { return PRIORITY; }
    void Tick(FramePhase phase) override;

    // The newest enabled surface's mesh, built now if it was not yet; none without a surface or when its build found
    // nothing walkable.
    const NavMeshData* ActiveMesh();
    // The crowd on the active mesh, made (with every enabled agent placed in it) when the active mesh changed.
    NavCrowd* Crowd();

private:
    friend class NavMeshSurface;
    friend class NavMeshAgent;

    struct SurfaceMesh {
        Ref<NavMeshSurface> surface;
        std::unique_ptr<NavMeshData> mesh;
        bool built = false;
    };

    void AddSurface(NavMeshSurface& surface);
    void RemoveSurface(NavMeshSurface& surface);
    // Builds the surface's mesh again now.
    void Rebuild(NavMeshSurface& surface);
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    SurfaceMesh* Find(const NavMeshSurface& surface);
    // Takes every agent out of the crowd and ends it, before the mesh under it goes.
    void DropCrowd();
    void DropCrowdOn(const NavMeshData* mesh);

    // Oldest first. Declared before the crowd, which refers to one of these meshes and so must go first.
    std::vector<SurfaceMesh> _surfaces;
    std::unique_ptr<NavCrowd> _crowd;
    std::vector<NavMeshAgent*> _agents;  // enabled agents; each leaves the list in its OnDisable
};

}  // namespace Orvane::Platform
