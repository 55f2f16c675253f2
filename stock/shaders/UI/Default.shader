// What graphics without a material of their own are drawn with.
#pragma queue Transparent
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma depth_write Off
#pragma texture _MainTex
#pragma color _Color 1 1 1 1

#pragma fragment
void main() { outColor = texture(_MainTex, vUv) * _Color * vColor; }
