// For leaves and fences: seen from both sides, and not at all where the texture's alpha is below _Cutoff.
#pragma texture _MainTex
#pragma color _Color 1 1 1 1
#pragma float _Cutoff 0.5
#pragma queue Cutout
#pragma cull Off

#pragma fragment
void main() {
    vec4 surface = texture(_MainTex, Tile(vUv, _MainTex_Tiling)) * _Color * vColor;
    if (surface.a < _Cutoff) discard;
    outColor = vec4(Fog(surface.rgb * Lighting()), 1);
}
