// For WaterEffect. With the x of _effectMode above 2 it mirrors the scene, and with _isSurportDepthEffect above
// 0 it clears toward the shore. _selfLight is the way the light travels, with w 1, that makes it glint.
#pragma color _Color 0.1 0.3 0.4 0.85
#pragma vector _effectMode 3 0 0 0
#pragma float _isSurportDepthEffect 0
#pragma vector _selfLight 0 0 0 0
#pragma texture _ReflectionTex 0.6 0.75 0.9 1
#pragma queue Transparent
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma depth_write Off

#pragma fragment
vec2 WaveSlope(vec2 place) {
    return 0.5 * (sin(place.yx * vec2(3.1, 2.3) + place * 0.9 + uTime * 1.3) +
                  sin(place * vec2(5.3, 6.7) - place.yx * 2.1 - uTime * 1.7));
}

void main() {
    vec2 slope = WaveSlope(vWorldPosition.xz);
    vec3 mirrored = uAmbientLight + uLightColor * 0.4;
    if (_effectMode.x > 2.0) mirrored = texture(_ReflectionTex, ScreenUv() + slope * 0.004).rgb;
    vec3 color = mix(_Color.rgb * Lighting(), mirrored, mix(0.35, 0.8, Grazing() * Grazing()));

    vec3 normal = normalize(normalize(vNormal) + vec3(slope.x, 0, slope.y) * 0.12);
    vec3 toCamera = normalize(uCameraPosition - vWorldPosition);
    color += _selfLight.w * pow(max(dot(reflect(_selfLight.xyz, normal), toCamera), 0.0), 120.0);

    float thickness = SceneDepth(ScreenUv()) + (uView * vec4(vWorldPosition, 1)).z;
    outColor = vec4(Fog(color), _Color.a * (_isSurportDepthEffect > 0.0 ? clamp(thickness, 0.0, 1.0) : 1.0));
}
