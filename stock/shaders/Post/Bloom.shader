// The bloomhighshader of BloomPost. What is brighter than _bloomRatio in _BlurTex spills over by
// _BlurOffsets of that image's pixels.
#pragma texture _MainTex
#pragma texture _BlurTex 0 0 0 1
#pragma float _bloomRatio 0.7
#pragma float _bloomintensity 1
#pragma float _baseintensity 1
#pragma vector _BlurOffsets 6 6 0 0

#pragma fragment
void main() {
    const int kSamples = 12;
    vec2 reach = _BlurOffsets.xy / vec2(textureSize(_BlurTex, 0));
    vec3 glow = vec3(0);
    for (int i = 0; i < kSamples; ++i) {
        glow += max(texture(_BlurTex, vUv + Spiral(i, kSamples) * reach).rgb - _bloomRatio, 0.0);
    }
    glow /= float(kSamples) * max(1.0 - _bloomRatio, 0.01);
    vec4 source = texture(_MainTex, vUv);
    outColor = vec4(source.rgb * _baseintensity + glow * _bloomintensity, source.a);
}
