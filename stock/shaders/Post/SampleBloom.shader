// The s2_b of SampleBloomPost. A _baseIntensity of 0.5 is neutral.
#pragma texture _MainTex
#pragma float _bloomIntensity 0
#pragma float _baseIntensity 0.5

#pragma fragment
void main() {
    vec4 source = texture(_MainTex, vUv);
    outColor = vec4(source.rgb * _baseIntensity * 2.0 + source.a * _bloomIntensity, 1);
}
