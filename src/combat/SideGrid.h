#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"

namespace Orvane {

class Monster;

// The monsters of one side bucketed by where they stand on the ground (x and z), so that a search for the nearest
// one looks into the cells around the searcher instead of at every monster. Members are added, then Build buckets
// them; members whose coordinates are not finite sit outside the cells and are always visited.
class SideGrid {
public:
    struct Member {
        Platform::Vector3 position;
        Monster* monster;
    };

    void Clear();
    void Add(const Platform::Vector3& position, Monster* monster) { _added.push_back({position, monster}); }
    void Build();
    bool empty() const { return _added.empty(); }

    // Calls visit(member) for at least every member within `reach` of `from` (3-D distance, which is never less than
    // the distance on the ground), nearer cells first. `reach` is read before every cell: a visit that finds something
    // nearer may lower it.
    template <class Visit>
    void VisitWithin(const Platform::Vector3& from, const float& reach, const Visit& visit) const;

private:
    // Room for the rounding in the distances compared: a cell is skipped only when it is clearly beyond reach.
    static bool Beyond(float lowerBound, float reach) { return reach < lowerBound - (1e-3f + 1e-5f * lowerBound); }
    float CellDistance(const Platform::Vector3& from, int column, int row) const;

    std::vector<Member> _added;
    std::vector<Member> _bucketed;  // by cell, row after row
    std::vector<uint32_t> _cellStart;
    std::vector<uint32_t> _fill;
    std::vector<Member> _loose;
    float _originX = 0, _originZ = 0, _cellSize = 1;
    int _columns = 0, _rows = 0;
};

template <class Visit>
void SideGrid::VisitWithin(const Platform::Vector3& from, const float& reach, const Visit& visit) const {
    for (const Member& member : _loose) visit(member);
    if (_bucketed.empty()) return;
    const auto finite = [](float v) { return v - v == 0; };
    if (!finite(from.x) || !finite(from.z)) {
        for (const Member& member : _bucketed) visit(member);
        return;
    }
    const auto cellOf = [this](float offset) { return static_cast<int>(std::clamp(std::floor(offset / _cellSize), -1e6f, 1e6f)); };
    const int column = cellOf(from.x - _originX), row = cellOf(from.z - _originZ);
    const auto outside = [](int index, int count) { return index < 0 ? -index : (index >= count ? index - count + 1 : 0); };
    const auto farthest = [](int index, int count) { return index < count / 2 ? count - 1 - index : index; };
    const int first = std::max(outside(column, _columns), outside(row, _rows));
    const int last = std::max(farthest(column, _columns), farthest(row, _rows));
    const auto visitCell = [&](int c, int r) {
        if (c < 0 || c >= _columns || r < 0 || r >= _rows) return;
        const size_t cell = static_cast<size_t>(r) * static_cast<size_t>(_columns) + static_cast<size_t>(c);
        if (_cellStart[cell] == _cellStart[cell + 1] || Beyond(CellDistance(from, c, r), reach)) return;
        for (uint32_t i = _cellStart[cell]; i < _cellStart[cell + 1]; ++i) visit(_bucketed[i]);
    };
    for (int ring = first; ring <= last; ++ring) {
        if (ring > 0) {
            // Everything nearer than the edge of the square of rings already searched has been visited.
            const float left = from.x - (_originX + static_cast<float>(column - ring + 1) * _cellSize);
            const float right = _originX + static_cast<float>(column + ring) * _cellSize - from.x;
            const float near = from.z - (_originZ + static_cast<float>(row - ring + 1) * _cellSize);
            const float far = _originZ + static_cast<float>(row + ring) * _cellSize - from.z;
            if (Beyond(std::min(std::min(left, right), std::min(near, far)), reach)) return;
        }
        if (ring == 0) {
            visitCell(column, row);
            continue;
        }
        for (int c = column - ring; c <= column + ring; ++c) {
            visitCell(c, row - ring);
            visitCell(c, row + ring);
        }
        for (int r = row - ring + 1; r <= row + ring - 1; ++r) {
            visitCell(column - ring, r);
            visitCell(column + ring, r);
        }
    }
}

}  // namespace Orvane
