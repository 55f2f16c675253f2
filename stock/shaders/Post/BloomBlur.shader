// The s_blurshader of BloomPost: three by three samples, _BlurOffsets pixels apart.
#pragma texture _MainTex
#pragma vector _BlurOffsets 2 2 0 0

#pragma fragment
void main() {
    vec2 spacing = _BlurOffsets.xy / vec2(textureSize(_MainTex, 0));
    outColor = vec4(0);
    for (int i = 0; i < 9; ++i) outColor += texture(_MainTex, vUv + vec2(i % 3 - 1, i / 3 - 1) * spacing) / 9.0;
}
