// The s1_b of SampleBloomPost. The second pass sees only this one's picture, so the glow travels in alpha.
#pragma texture _MainTex

#pragma fragment
void main() {
    const int kSamples = 12;
    vec2 reach = 6.0 / vec2(textureSize(_MainTex, 0));
    float glow = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        vec3 near = texture(_MainTex, vUv + Spiral(i, kSamples) * reach).rgb;
        glow += smoothstep(0.6, 1.0, dot(near, vec3(1.0 / 3.0)));
    }
    outColor = vec4(texture(_MainTex, vUv).rgb, glow / float(kSamples));
}
