// For LightEffectPost. While the w of _LightDir is 1, light that travels that way brightens what faces it,
// and the sky, by the alpha of _LightColor.
#pragma texture _MainTex
#pragma color _LightColor 1 1 1 1
#pragma vector _LightDir -1 0 0 0

#pragma fragment
void main() {
    vec4 source = texture(_MainTex, vUv), surface = SceneNormalAndDepth(vUv);
    float facing = max(dot(surface.xyz, -_LightDir.xyz), 0.0) / max(length(_LightDir.xyz), 1e-6);
    float lit = surface.w < uClipRange.y ? 0.2 + facing : 0.7;
    vec3 flash = _LightColor.rgb * _LightColor.a * _LightDir.w * lit;
    outColor = vec4(source.rgb + (source.rgb + 0.2) * flash, source.a);
}
