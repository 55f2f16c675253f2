// Draws a mask's shape into the stencil buffer.
#pragma queue Transparent
#pragma cull Off
#pragma depth_write Off
#pragma color_write Off
#pragma texture _MainTex

#pragma fragment
void main() {
    if (texture(_MainTex, vUv).a < 0.1) discard;
    outColor = vec4(1);
}
