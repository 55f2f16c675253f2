#pragma texture _MainTex
#pragma color _Color 1 1 1 1

#pragma fragment
void main() {
    vec4 surface = texture(_MainTex, Tile(vUv, _MainTex_Tiling)) * _Color * vColor;
    outColor = vec4(Fog(surface.rgb), 1);
}
