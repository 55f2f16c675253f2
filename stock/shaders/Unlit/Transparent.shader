#pragma texture _MainTex
#pragma color _Color 1 1 1 1
#pragma queue Transparent
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma depth_write Off
#pragma cull Off

#pragma fragment
void main() {
    vec4 surface = texture(_MainTex, Tile(vUv, _MainTex_Tiling)) * _Color * vColor;
    outColor = vec4(Fog(surface.rgb), surface.a);
}
