/*
 * Sorts the added members into a row-major grid laid over their bounding box on x and z, so that
 * the members of one cell lie side by side in a single array. Build expects a Clear since the
 * previous Build, because it appends to the loose list without emptying it. Clear can leave the
 * cell starts alone: a search stops at the empty bucket array before it reads them.
 */
#include "combat/SideGrid.h"

#include <algorithm>
#include <cmath>

namespace Orvane {

namespace {
// About the room a handful of monsters stand in.
constexpr float CELL_SIZE = 2.0f;
// However far apart the members stand, the grid stays this many cells across at most.
constexpr float MAX_CELLS = 256.0f;

bool Finite(const Platform::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.z); }
}  // namespace

void SideGrid::Clear() {
    _added.clear();
    _bucketed.clear();
    _loose.clear();
    _columns = _rows = 0;
}

void SideGrid::Build() {
    float minX = INFINITY, minZ = INFINITY, maxX = -INFINITY, maxZ = -INFINITY;
    for (const Member& member : _added) {
        if (!Finite(member.position)) {
            _loose.push_back(member);
            continue;
        }
        minX = std::min(minX, member.position.x);
        maxX = std::max(maxX, member.position.x);
        minZ = std::min(minZ, member.position.z);
        maxZ = std::max(maxZ, member.position.z);
    }
    // With no finite member the bounds are still infinite and no grid can be laid out.
    if (_loose.size() == _added.size()) return;
    _originX = minX;
    _originZ = minZ;
    // A spread of 100 keeps cells of 2 and gives 51 columns, the last for the member on the far
    // edge; a spread of 1024 widens the cells to 4.
    _cellSize = std::max({CELL_SIZE, (maxX - minX) / MAX_CELLS, (maxZ - minZ) / MAX_CELLS});
    _columns = static_cast<int>((maxX - minX) / _cellSize) + 1;
    _rows = static_cast<int>((maxZ - minZ) / _cellSize) + 1;
    const auto cellOf = [this](const Platform::Vector3& p) {
        const int c = std::min(_columns - 1, static_cast<int>((p.x - _originX) / _cellSize));
        const int r = std::min(_rows - 1, static_cast<int>((p.z - _originZ) / _cellSize));
        return static_cast<size_t>(r) * static_cast<size_t>(_columns) + static_cast<size_t>(c);
    };
    // Counts go one slot up, so that the running sum turns them into starts: cells holding 2, 0
    // and 3 members give 0, 2, 2, 5, and cell i ends where cell i + 1 starts.
    _cellStart.assign(static_cast<size_t>(_columns) * static_cast<size_t>(_rows) + 1, 0);
    for (const Member& member : _added)
        if (Finite(member.position)) ++_cellStart[cellOf(member.position) + 1];
    for (size_t i = 1; i < _cellStart.size(); ++i) _cellStart[i] += _cellStart[i - 1];
    _bucketed.resize(_cellStart.back());
    // Counting sort: the next free place of each cell walks from its start.
    std::vector<uint32_t>& next = _fill;
    next.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (const Member& member : _added)
        if (Finite(member.position)) _bucketed[next[cellOf(member.position)]++] = member;
}

float SideGrid::CellDistance(const Platform::Vector3& from, int column, int row) const {
    const float left = _originX + static_cast<float>(column) * _cellSize;
    const float near = _originZ + static_cast<float>(row) * _cellSize;
    // Zero within the cell's span, else the gap to its nearer edge: for a cell from 4 to 6, an x
    // of 3 gives 1 and an x of 9 gives 3.
    const float dx = std::max({left - from.x, 0.0f, from.x - (left + _cellSize)});
    const float dz = std::max({near - from.z, 0.0f, from.z - (near + _cellSize)});
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace Orvane
