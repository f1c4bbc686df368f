/*
 * Turns collision triangles into a single-tile Detour mesh. Build converts the settings to voxel
 * units, runs Recast's stages in BuildPolygons, labels the resulting polygons and packs them into
 * the data block Detour reads. Each stage consumes the result of the one before, so their order is
 * fixed. A failing stage logs its name through Fail and ends the build with a null result, while
 * the smart pointers release whatever Recast had allocated by then.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshGeometry.h"
#include "platform/nav/NavMemory.h"

namespace Orvane::Platform {

namespace {
// Every polygon of our meshes is plain walkable ground; Detour's default filter refuses polygons without flags.
constexpr unsigned short WALKABLE_FLAG = 1;
constexpr unsigned char GROUND_AREA = 0;
// Detour's own limit for a polygon; dtCreateNavMeshData refuses more.
constexpr int VERTICES_PER_POLYGON = 6;
// Contour simplification and polygon size, as Recast's own examples tune them.
constexpr float MAX_EDGE_ERROR = 1.3f;
// This length and the area below are in world units and get divided by the cell size; the edge
// error above is already in voxels.
constexpr float MAX_EDGE_LENGTH = 12.0f;
constexpr float MERGE_REGION_AREA = 20.0f;
constexpr float DETAIL_SAMPLE_CELLS = 6.0f;
// Recast rounds the top of every surface up to the next voxel boundary, and clipping a triangle into cells adds noise
// to its heights, so a floor lying exactly on a boundary would come out a whole voxel high. Lifting the grid a hair
// keeps such surfaces where they are.
constexpr float GRID_LIFT_CELLS = 0.05f;

// Sends Recast's own complaints to our log.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR) Log::Error("nav", "Recast: " + std::string(message, static_cast<size_t>(length)));
    }
};

// Recast objects have to go back through Recast's own free functions, not delete, because they
// come from its allocator. These deleters let every early return in the build do so.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactHeightfieldDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourSetDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct PolyMeshDetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Returns false so that a failing stage can log and leave in one statement.
bool Fail(std::string_view name, const char* step) {
    Log::Error("nav", "navigation mesh of '" + std::string(name) + "' not built: " + step);
    return false;
}

// Rounding leans to the cautious side: clearance and radius go up, climb goes down. With the
// defaults, height 2.0 / 0.1 gives 20 voxels, climb 0.4 / 0.1 gives 4 and radius 0.5 / 0.25 gives
// 2; a cell size of 0.2 would make the radius 3 cells, or 0.6 units.
rcConfig MakeConfig(const NavMeshBuildSettings& settings, const NavMeshGeometry& geometry) {
    rcConfig config{};
    config.cs = std::max(settings.cellSize, 0.01f);
    config.ch = std::max(settings.cellHeight, 0.01f);
    config.walkableSlopeAngle = std::clamp(settings.maxSlope, 0.0f, 89.0f);
    config.walkableHeight = std::max(3, static_cast<int>(std::ceil(settings.agentHeight / config.ch)));
    config.walkableClimb = std::max(0, static_cast<int>(std::floor(settings.maxClimb / config.ch)));
    config.walkableRadius = std::max(0, static_cast<int>(std::ceil(settings.agentRadius / config.cs)));
    config.maxEdgeLen = static_cast<int>(MAX_EDGE_LENGTH / config.cs);
    config.maxSimplificationError = MAX_EDGE_ERROR;
    // Regions are measured in cells, hence the squared cell size: 4 square units at 0.25 are 4 /
    // 0.0625 = 64 cells.
    config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = static_cast<int>(MERGE_REGION_AREA / (config.cs * config.cs));
    config.maxVertsPerPoly = VERTICES_PER_POLYGON;
    // The two detail values stay in world units, unlike most of the fields above: 6 cells of 0.25
    // make a sample every 1.5 units.
    config.detailSampleDist = DETAIL_SAMPLE_CELLS * config.cs;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(geometry.vertices().data(), geometry.vertexCount(), config.bmin, config.bmax);
    config.bmin[1] += GRID_LIFT_CELLS * config.ch;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Recast's pipeline from triangles to a polygon mesh with height detail.
bool BuildPolygons(std::string_view name, BuildContext& context, const rcConfig& config, const NavMeshGeometry& geometry,
                   std::unique_ptr<rcPolyMesh, PolyMeshDeleter>& polygons,
                   std::unique_ptr<rcPolyMeshDetail, PolyMeshDetailDeleter>& detail) {
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch))
        return Fail(name, "heightfield");
    // Every triangle starts as unwalkable; the marking call changes only those flatter than the
    // slope limit. Steep ones are still rasterized, so they block the way as obstacles.
    std::vector<unsigned char> areas(static_cast<size_t>(geometry.triangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices().data(), geometry.vertexCount(),
                            geometry.triangles().data(), geometry.triangleCount(), areas.data());
    if (!rcRasterizeTriangles(&context, geometry.vertices().data(), geometry.vertexCount(), geometry.triangles().data(),
                              areas.data(), geometry.triangleCount(), *solid, config.walkableClimb))
        return Fail(name, "rasterization");
    // This filter makes low steps walkable again, so it comes first: run later, it could restore
    // spans that the ledge and clearance filters had ruled out.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactHeightfieldDeleter> open(rcAllocCompactHeightfield());
    if (!open || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *open))
        return Fail(name, "compact heightfield");
    // The compact heightfield stands on its own, so the solid one is freed before the remaining
    // stages allocate more.
    solid.reset();
    // Shrinking the walkable area by the agent's radius lets later queries treat the agent as a
    // point.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *open)) return Fail(name, "erosion");
    // rcBuildRegions grows its regions from these distances and fails without them.
    if (!rcBuildDistanceField(&context, *open)) return Fail(name, "distance field");
    if (!rcBuildRegions(&context, *open, 0, config.minRegionArea, config.mergeRegionArea)) return Fail(name, "regions");

    std::unique_ptr<rcContourSet, ContourSetDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *open, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return Fail(name, "contours");
    polygons.reset(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) return Fail(name, "polygons");
    detail.reset(rcAllocPolyMeshDetail());
    // The height detail samples the compact heightfield again, so that one has to live until here.
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *open, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return Fail(name, "height detail");
    return true;
}
}  // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshGeometry& geometry,
                                                   const NavMeshBuildSettings& settings, std::string_view name) {
    // Comes before any Recast or Detour allocation: a block taken earlier would be counted down on
    // release without ever having been counted up.
    NavMemory::Install();
    if (geometry.empty()) {
        Log::Warning("nav", "navigation mesh of '" + std::string(name) + "' not built: no static colliders under it");
        return nullptr;
    }
    const rcConfig config = MakeConfig(settings, geometry);
    BuildContext context;
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polygons;
    std::unique_ptr<rcPolyMeshDetail, PolyMeshDetailDeleter> detail;
    if (!BuildPolygons(name, context, config, geometry, polygons, detail)) return nullptr;
    // Recast can succeed with no polygons at all, for example when everything is too steep or
    // eroded away, so this case gets its own message.
    if (polygons->npolys == 0) {
        Fail(name, "nothing walkable in the geometry");
        return nullptr;
    }
    for (int i = 0; i < polygons->npolys; ++i) {
        polygons->flags[i] = WALKABLE_FLAG;
        polygons->areas[i] = GROUND_AREA;
    }

    // These pointers only borrow the arrays of polygons and detail. dtCreateNavMeshData copies
    // them into one block, so both meshes can be freed when the function returns.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour wants these three in world units, so they come from the settings and not from the
    // voxel counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Fail(name, "Detour mesh data");
        return nullptr;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh frees the data block itself, but only once init has
    // succeeded. Until then the block belongs to this function, which is why the failure branch
    // frees both; dtFreeNavMesh accepts null.
    if (mesh == nullptr || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        Fail(name, "Detour mesh");
        return nullptr;
    }
    return std::make_unique<NavMeshData>(mesh, settings, polygons->npolys);
}

}  // namespace Orvane::Platform
