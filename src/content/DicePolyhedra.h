#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace Orvane::Content {

// The solid of a die, centred on the origin, with the places its values are read from.
struct DicePolyhedron {
    struct Polygon {
        std::vector<int> indices;
        Platform::Vector3 center;
        Platform::Vector3 normal;  // unit, outward
    };
    // One value of the die: where its marker sits and which polygons show it near which point.
    struct Value {
        Platform::Vector3 marker;
        Platform::Vector3 normal;              // the direction that points up when this value is read
        std::vector<int> polygons;             // polygons drawing the value
        std::vector<Platform::Vector3> icons;  // where on each of those polygons
    };

    std::vector<Platform::Vector3> vertices;
    std::vector<Polygon> polygons;
    std::vector<Value> values;
};

// Solids about `size` across for 2 (a thick coin), 4, 6, 8, 10 (pentagonal trapezohedron) and 12 faces; none for any
// other count.
bool MakeDicePolyhedron(int faceCount, float size, DicePolyhedron& out);

}  // namespace Orvane::Content
