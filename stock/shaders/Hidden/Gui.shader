// The tool GUI: flat, and over everything.
#pragma texture _MainTex
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma depth_test Always
#pragma depth_write Off
#pragma cull Off

#pragma fragment
void main() { outColor = texture(_MainTex, vUv) * vColor; }
