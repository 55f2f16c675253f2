// Comes before every stage of every shader. docs/rendering.md explains what it offers.

precision highp float;
precision highp int;
precision highp sampler2D;

layout(std140) uniform View {
    mat4 uView;  // World to camera, which looks down -z.
    mat4 uProjection;
    mat4 uInverseProjection;
    vec3 uCameraPosition;
    vec4 uClipRange;  // Near, far.
    vec3 uAmbientLight;
    vec3 uLightDirection;  // The way the light travels.
    vec3 uLightColor;
    vec3 uFogColor;
    vec4 uFog;       // Start, 1 / length, density, mode (0 for none).
    vec4 uViewport;  // x, y, width, height in pixels.
    float uTime;
};

uniform mat4 uObjectToClip;
uniform mat4 uObjectToWorld;
uniform mat4 uProjector;  // World to the clip space of the projector that is drawing.

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec2 vUv;
VARYING vec2 vLightmapUv;
VARYING vec4 vColor;
VARYING vec3 vWorldPosition;
VARYING vec3 vNormal;  // In the world; not of length 1.
VARYING vec2 vTaps[4];

vec2 Tile(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aUv2;

uniform vec4 uLightmapTiling;
uniform vec2 uTaps[4];

// Passes that draw a surface again must arrive at the very same depth.
invariant gl_Position;

// Fills all of the above for a vertex at that place in the object's space.
void StandardVertex(vec3 position) {
    gl_Position = uObjectToClip * vec4(position, 1);
    vWorldPosition = (uObjectToWorld * vec4(position, 1)).xyz;
    mat3 m = mat3(uObjectToWorld);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = cofactors * aNormal * (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
    vColor = aColor;
    vUv = aUv;
    vLightmapUv = Tile(aUv2, uLightmapTiling);
    for (int i = 0; i < 4; ++i) vTaps[i] = aUv + uTaps[i];
}

#else

out vec4 outColor;

uniform bool uHasLightmap;
uniform sampler2D uLightmap;
uniform sampler2D uDepthTexture;
uniform sampler2D uDepthNormalsTexture;

// Where this pixel is in the viewport, from 0 to 1.
vec2 ScreenUv() { return (gl_FragCoord.xy - uViewport.xy) / uViewport.zw; }

// The way from the camera through this pixel, in the world.
vec3 SightDirection() {
    vec2 scale = vec2(uProjection[0].x, uProjection[1].y);
    return normalize(vec3((ScreenUv() * 2.0 - 1.0 + uProjection[2].xy) / scale, -1) * mat3(uView));
}

// The light that reaches this pixel: from the lightmap, where mid grey is neutral, or else as it shines now.
vec3 Lighting() {
    if (uHasLightmap) return texture(uLightmap, vLightmapUv).rgb * 2.0;
    return uAmbientLight + uLightColor * max(dot(normalize(vNormal), -uLightDirection), 0.0);
}

// 0 where the surface faces the camera, and 1 at its outline.
float Grazing() { return 1.0 - abs(dot(normalize(vNormal), normalize(uCameraPosition - vWorldPosition))); }

// How much of this pixel shows through the fog.
float Clearness() {
    float depth = abs((uView * vec4(vWorldPosition, 1)).z);
    if (uFog.w == 0.0) return 1.0;
    if (uFog.w == 1.0) return clamp(1.0 - (depth - uFog.x) * uFog.y, 0.0, 1.0);
    float thickness = uFog.z * depth;
    return min(exp(uFog.w == 2.0 ? -thickness : -thickness * thickness), 1.0);
}

vec3 Fog(vec3 color) { return mix(uFogColor, color, Clearness()); }

// From the depth texture: how far in front of the camera the opaque scene is.
float SceneDepth(vec2 uv) {
    vec4 seen = uInverseProjection * vec4(vec3(uv, texture(uDepthTexture, uv).r) * 2.0 - 1.0, 1);
    return -seen.z / seen.w;
}

// The depth-normals texture holds x and y of the normal in camera space, and two bytes of depth.
vec4 PackDepthNormal(vec3 normal, float depth) {
    float steps = clamp(depth / uClipRange.y, 0.0, 1.0) * 255.0;
    return vec4(normal.xy * 0.5 + 0.5, floor(steps) / 255.0, fract(steps));
}

// From the depth-normals texture: the normal in the world, and in w the depth as SceneDepth gives it.
vec4 SceneNormalAndDepth(vec2 uv) {
    vec4 stored = texture(uDepthNormalsTexture, uv);
    vec2 xy = stored.xy * 2.0 - 1.0;
    vec3 normal = vec3(xy, sqrt(max(1.0 - dot(xy, xy), 0.0))) * mat3(uView);
    return vec4(normal, min(stored.z + stored.w / 255.0, 1.0) * uClipRange.y);
}

// Point i of `count` that cover the unit disc evenly.
vec2 Spiral(int i, int count) {
    float angle = float(i) * 2.39996;
    return vec2(cos(angle), sin(angle)) * sqrt((float(i) + 0.5) / float(count));
}

// A shift of up to 1 each way that waves with the place. The red and green of `noise` make it irregular.
vec2 Wobble(sampler2D noise, vec2 place) {
    return sin(texture(noise, place).rg * 6.2832 + place.yx * 40.0 + sin(place * 23.0));
}

// Where the projector sees this pixel, from 0 to 1; z is 1 inside its frustum and 0 outside.
vec3 ProjectorUv() {
    vec4 clip = uProjector * vec4(vWorldPosition, 1);
    return vec3(clip.xy / clip.w * 0.5 + 0.5, all(lessThan(abs(clip.xyz), vec3(clip.w))));
}

#endif
