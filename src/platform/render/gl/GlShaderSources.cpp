/*
 * Holds the GLSL text of three vertex and fragment pairs: lit, depth only and unlit. Each pair is
 * linked by matching names of outputs and inputs, while the attribute locations tie the vertex
 * stages to the buffers that feed them. The lit and depth stages share locations for position and
 * model matrix; the unlit stage numbers its attributes differently, so a mesh vertex array does
 * not fit it.
 */
#include "platform/render/gl/GlShaderSources.h"

namespace Orvane::Platform::GlShaderSources {

// Locations 0 to 2 are the mesh's own attributes, 3 to 9 the instance's. The sign of the
// determinant corrects mirrored models: scale (-1, 1, 1) gives the cofactor diagonal (1, -1, -1),
// and times -1 that is (-1, 1, 1), the true inverse transpose. A normal squashed to nearly nothing
// becomes straight up instead of dividing by zero. The shadow lookup position is pushed out along
// the normal so that a surface does not shade itself. Mesh v counts from the bottom, hence the
// flip for images stored top row first.
const char* const LIT_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iUvTransform;
layout(location = 9) in vec4 iParams;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;
uniform int uImageRowsDown;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLight;
flat out vec2 vParams;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    // The cofactor matrix is the inverse transpose up to the determinant: normals stay right under any scale.
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float handedness = dot(m[0], cofactor[0]) < 0.0 ? -1.0 : 1.0;
    vec3 normal = cofactor * aNormal * handedness;
    float length2 = dot(normal, normal);
    normal = length2 > 1e-20 ? normal * inversesqrt(length2) : vec3(0.0, 1.0, 0.0);
    vec2 uv = aUv * iUvTransform.xy + iUvTransform.zw;
    vUv = vec2(uv.x, uImageRowsDown == 1 ? 1.0 - uv.y : uv.y);
    vWorld = world.xyz;
    vNormal = normal;
    vColor = iColor;
    vParams = iParams.xy;
    vLight = uLightViewProjection * vec4(world.xyz + normal * uShadowNormalOffset, 1.0);
    gl_Position = uViewProjection * world;
}
)";

const char* const LIT_FRAGMENT = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLight;
flat in vec2 vParams;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uShadowMode;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform vec3 uCameraPosition;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
float Shadow() {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    if (uShadowMode == 1) return texture(uShadowMap, p);
    float d = uShadowTexel * 0.75;
    return 0.25 * (texture(uShadowMap, p + vec3(-d, -d, 0.0)) + texture(uShadowMap, p + vec3(d, -d, 0.0)) +
                   texture(uShadowMap, p + vec3(-d, d, 0.0)) + texture(uShadowMap, p + vec3(d, d, 0.0)));
}
void main() {
    vec4 albedo = texture(uTexture, vUv) * vColor;
    vec3 color = albedo.rgb;
    if (vParams.y > 0.5) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float direct = max(dot(n, uToLight), 0.0);
        float lightness = 1.0;
        if (uShadowMode > 0 && vParams.x > 0.5 && direct > 0.0) lightness = mix(1.0, Shadow(), uShadowStrength);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        color = albedo.rgb * (ambient + uLightColor * (direct * lightness));
    }
    if (uFog == 1) {
        float f = clamp((distance(vWorld, uCameraPosition) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(color, albedo.a);
}
)";

// The position is computed from the same attributes as in LIT_VERTEX, so what is drawn here lands
// where the lit pass puts it.
const char* const DEPTH_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

// Depth is written without any fragment output, so the body stays empty.
const char* const DEPTH_FRAGMENT = R"(#version 330 core
void main() {}
)";

// Positions come already placed, with no model matrix. Here v counts from the top, the opposite of
// LIT_VERTEX, so the flip applies to images stored bottom row first.
const char* const UNLIT_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform int uImageRowsDown;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vUv = vec2(aUv.x, uImageRowsDown == 1 ? aUv.y : 1.0 - aUv.y);
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The alpha limit drops 1/255 (about 0.0039) and keeps 2/255. Discarded fragments leave depth
// untouched as well as colour.
const char* const UNLIT_FRAGMENT = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 color = texture(uTexture, vUv) * vColor;
    if (color.a < 0.004) discard;
    if (uFog == 1) {
        float f = clamp((distance(vWorld, uCameraPosition) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
        color.rgb = mix(color.rgb, uFogColor, f);
    }
    fragColor = color;
}
)";

}  // namespace Orvane::Platform::GlShaderSources
