#include "DieIcon.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Vector3.h"

namespace Orvane::IconGen {

namespace {
using Platform::Vector3;

// The die: a cube of half-size 1 with rounded edges; pips are spherical dents in its faces.
constexpr float HALF_SIZE = 1.0f;
constexpr float EDGE_ROUNDING = 0.24f;
constexpr float PIP_RADIUS = 0.26f;
constexpr float PIP_DEPTH = 0.08f;
constexpr float PIP_SPACING = 0.5f;

// Colours in linear light: the dice's white, the game's blue and a dark outline that keeps the die readable on a
// light panel.
constexpr Vector3 BODY_COLOUR = {0.87f, 0.86f, 0.82f};
constexpr Vector3 PIP_COLOUR = {0.07f, 0.26f, 0.88f};
constexpr Vector3 OUTLINE_COLOUR = {0.01f, 0.016f, 0.05f};
constexpr float SHADOW_OPACITY = 0.45f;

struct Face {
    Vector3 normal, across, down;
    int pips;
};
// The three faces the camera sees: 1 on top, 2 in front, 3 on the right, as they meet on a real die.
constexpr Face FACES[] = {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 1},
                          {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}, 2},
                          {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}, 3}};

struct Pips {
    Vector3 centres[6];
    int count = 0;
};

Pips MakePips() {
    Pips pips;
    for (const Face& face : FACES) {
        const Vector3 middle = face.normal * (HALF_SIZE + PIP_RADIUS - PIP_DEPTH);
        const Vector3 diagonal = (face.across + face.down) * PIP_SPACING;
        if (face.pips != 2) pips.centres[pips.count++] = middle;
        if (face.pips >= 2) {
            pips.centres[pips.count++] = middle - diagonal;
            pips.centres[pips.count++] = middle + diagonal;
        }
    }
    return pips;
}

const Pips PIPS = MakePips();

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vector3 Max(const Vector3& v, float m) { return {std::max(v.x, m), std::max(v.y, m), std::max(v.z, m)}; }

float RoundedBoxDistance(const Vector3& p) {
    const Vector3 q = Abs(p) - Vector3::one() * (HALF_SIZE - EDGE_ROUNDING);
    return Max(q, 0).magnitude() + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) - EDGE_ROUNDING;
}

float NearestPipDistance(const Vector3& p) {
    float nearest = 1e9f;
    for (int i = 0; i < PIPS.count; ++i) nearest = std::min(nearest, Vector3::Distance(p, PIPS.centres[i]));
    return nearest - PIP_RADIUS;
}

// Signed distance from `p` to the die's surface.
float DieDistance(const Vector3& p) { return std::max(RoundedBoxDistance(p), -NearestPipDistance(p)); }

Vector3 DieNormal(const Vector3& p) {
    constexpr float STEP = 1e-3f;
    return Vector3{DieDistance(p + Vector3{STEP, 0, 0}) - DieDistance(p - Vector3{STEP, 0, 0}),
                   DieDistance(p + Vector3{0, STEP, 0}) - DieDistance(p - Vector3{0, STEP, 0}),
                   DieDistance(p + Vector3{0, 0, STEP}) - DieDistance(p - Vector3{0, 0, STEP})}
        .normalized();
}

float SmoothStep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The die's footprint on the ground, as a rounded square, for its shadow.
float FootprintDistance(float x, float z) {
    const float qx = std::fabs(x) - (HALF_SIZE - EDGE_ROUNDING);
    const float qz = std::fabs(z) - (HALF_SIZE - EDGE_ROUNDING);
    return std::hypot(std::max(qx, 0.0f), std::max(qz, 0.0f)) + std::min(std::max(qx, qz), 0.0f) - EDGE_ROUNDING;
}

struct Camera {
    Vector3 toCamera, right, up, target;
    float halfExtent;
};

// Orthographic, from above and a little to the right of the front face.
Camera MakeCamera() {
    const float azimuth = 0.56f, elevation = 0.6f;
    const Vector3 toCamera = {std::sin(azimuth) * std::cos(elevation), std::sin(elevation),
                              std::cos(azimuth) * std::cos(elevation)};
    const Vector3 right = Vector3::Cross(Vector3::up(), toCamera).normalized();
    return {toCamera, right, Vector3::Cross(toCamera, right), {0.06f, -0.1f, 0}, 1.86f};
}

const Vector3 LIGHT = Vector3{-0.45f, 1.0f, 0.6f}.normalized();

// Premultiplied colour and coverage of one ray, in linear light.
struct Sample {
    Vector3 colour;
    float alpha = 0;
};

Sample Shade(const Camera& camera, const Vector3& hit) {
    const Vector3 normal = DieNormal(hit);
    const bool onPip = NearestPipDistance(hit) < 0.01f;
    const Vector3 base = onPip ? PIP_COLOUR : BODY_COLOUR;
    const float diffuse = 0.34f + 0.66f * std::max(Vector3::Dot(normal, LIGHT), 0.0f);
    const Vector3 halfway = (LIGHT + camera.toCamera).normalized();
    const float specular = (onPip ? 0.2f : 0.3f) * std::pow(std::max(Vector3::Dot(normal, halfway), 0.0f), 48.0f);
    return {base * diffuse + Vector3::one() * specular, 1};
}

// What a ray that missed the die shows: its outline near the silhouette over its shadow on the ground.
Sample Background(const Camera& camera, const Vector3& origin, const Vector3& direction, float silhouetteDistance,
                  float outlineWidth) {
    const float outline = 1 - SmoothStep(outlineWidth * 0.5f, outlineWidth, silhouetteDistance);
    float shadow = 0;
    if (direction.y < 0) {
        const float t = (origin.y + HALF_SIZE) / -direction.y;
        const Vector3 ground = origin + direction * t;
        const Vector3 offset = Vector3{LIGHT.x, 0, LIGHT.z} * -0.25f;  // cast away from the light
        shadow = SHADOW_OPACITY * (1 - SmoothStep(-0.2f, 0.5f, FootprintDistance(ground.x - offset.x,
                                                                                 ground.z - offset.z)));
    }
    return {OUTLINE_COLOUR * outline, outline + shadow * (1 - outline)};
}

Sample Trace(const Camera& camera, float u, float v, float outlineWidth) {
    const Vector3 origin = camera.target + camera.right * (u * camera.halfExtent) +
                           camera.up * (v * camera.halfExtent) + camera.toCamera * 6.0f;
    const Vector3 direction = -camera.toCamera;
    float travelled = 0, nearest = 1e9f;
    for (int step = 0; step < 96 && travelled < 12; ++step) {
        const Vector3 point = origin + direction * travelled;
        const float distance = DieDistance(point);
        if (distance < 1e-4f) return Shade(camera, point);
        nearest = std::min(nearest, distance);
        travelled += distance;
    }
    return Background(camera, origin, direction, nearest, outlineWidth);
}

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }
float ToSrgb(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}
}  // namespace

std::vector<uint8_t> DrawDieIcon(int size) {
    const Camera camera = MakeCamera();
    // Small icons need more samples a pixel to keep their edges smooth; large ones have pixels to spare.
    const int samples = size <= 64 ? 4 : 2;
    const float pixel = 2.0f / static_cast<float>(size);
    // At least a pixel and a half wide, so the outline survives at 16 pixels.
    const float outlineWidth = std::max(0.05f, 1.5f * pixel * camera.halfExtent);
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            Sample sum;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const float u = -1 + pixel * (static_cast<float>(column) + (static_cast<float>(sx) + 0.5f) /
                                                                                     static_cast<float>(samples));
                    const float v = 1 - pixel * (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) /
                                                                                  static_cast<float>(samples));
                    const Sample sample = Trace(camera, u, v, outlineWidth);
                    sum.colour += sample.colour;
                    sum.alpha += sample.alpha;
                }
            }
            uint8_t* out = &rgba[(static_cast<size_t>(row) * static_cast<size_t>(size) + static_cast<size_t>(column)) * 4];
            const float coverage = sum.alpha / static_cast<float>(samples * samples);
            const Vector3 colour = sum.alpha > 0 ? sum.colour / sum.alpha : Vector3::zero();
            out[0] = ToByte(ToSrgb(colour.x));
            out[1] = ToByte(ToSrgb(colour.y));
            out[2] = ToByte(ToSrgb(colour.z));
            out[3] = ToByte(coverage);
        }
    }
    return rgba;
}

}  // namespace Orvane::IconGen
