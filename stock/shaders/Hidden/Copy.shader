#pragma texture _MainTex

#pragma fragment
void main() { outColor = texture(_MainTex, Tile(vUv, _MainTex_Tiling)); }
