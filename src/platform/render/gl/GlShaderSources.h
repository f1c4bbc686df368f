#pragma once

namespace Orvane::Platform::GlShaderSources {

// Lit meshes, instanced: per-instance placement, colour, texture transform and flags; one directional light with a
// shadow map, sky and ground ambient, distance fog.
extern const char* const LIT_VERTEX;
extern const char* const LIT_FRAGMENT;
// Depth only, from the light, for the shadow map; same instance layout as the lit meshes.
extern const char* const DEPTH_VERTEX;
extern const char* const DEPTH_FRAGMENT;
// World-space (or screen-space) triangles with colour and texture: sprites, lines, particles, overlays.
extern const char* const UNLIT_VERTEX;
extern const char* const UNLIT_FRAGMENT;

}  // namespace Orvane::Platform::GlShaderSources
