// Makes a camera's depth-normals texture, with each renderer's own values for these properties.
#pragma texture _MainTex
#pragma float _Cutoff 0
#pragma cull Off

#pragma fragment
void main() {
    if (texture(_MainTex, Tile(vUv, _MainTex_Tiling)).a < _Cutoff) discard;
    outColor = PackDepthNormal(normalize(mat3(uView) * vNormal), -(uView * vec4(vWorldPosition, 1)).z);
}
