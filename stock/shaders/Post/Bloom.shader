// The bloomhighshader of BloomPost. Where _BlurTex is brighter than _bloomRatio, its light spills over by
// _BlurOffsets of that image's pixels. Brightness is luminance, and the light keeps its colour: a pale sky
// glows softly in its own blue rather than turning cyan. The glow is screened onto the picture, so what is
// bright already does not burn out.
#pragma texture _MainTex
#pragma texture _BlurTex 0 0 0 1
#pragma float _bloomRatio 0.7
#pragma float _bloomintensity 1
#pragma float _baseintensity 1
#pragma vector _BlurOffsets 6 6 0 0

#pragma fragment
vec3 Excess(vec3 colour) {
    float luminance = dot(colour, vec3(0.2126, 0.7152, 0.0722));
    return colour * max(luminance - _bloomRatio, 0.0) / max(1.0 - _bloomRatio, 0.01);
}

void main() {
    const int kSamples = 12;
    vec2 reach = _BlurOffsets.xy / vec2(textureSize(_BlurTex, 0));
    vec3 glow = vec3(0);
    for (int i = 0; i < kSamples; ++i) glow += Excess(texture(_BlurTex, vUv + Spiral(i, kSamples) * reach).rgb);
    glow *= _bloomintensity / float(kSamples);
    vec4 source = texture(_MainTex, vUv);
    vec3 base = clamp(source.rgb * _baseintensity, 0.0, 1.0);
    outColor = vec4(base + glow * (1.0 - base), source.a);
}
