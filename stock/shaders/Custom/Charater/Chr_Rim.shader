// A character whose outline glows in _RimColor while _isRim is 1: the flash of a hit.
#pragma texture _MainTex
#pragma color _Color 1 1 1 1
#pragma color _RimColor 1 1 1 1
#pragma float _isRim 0

#pragma fragment
void main() {
    vec4 surface = texture(_MainTex, Tile(vUv, _MainTex_Tiling)) * _Color * vColor;
    vec3 rim = _RimColor.rgb * _isRim * (0.25 + Grazing());
    outColor = vec4(Fog(surface.rgb * Lighting() + rim), 1);
}
