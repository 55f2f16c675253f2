// For StaticMotionBlurPost: streaks away from the point (_offsetX, _offsetY) of the viewport.
#pragma texture _MainTex
#pragma float _IterationNumber 7
#pragma float _intensity 0.02
#pragma float _offsetX 0.5
#pragma float _offsetY 0.5

#pragma fragment
void main() {
    float count = clamp(floor(_IterationNumber), 1.0, 32.0);
    outColor = vec4(0);
    for (float i = 0.0; i < count; ++i) {
        outColor += texture(_MainTex, mix(vUv, vec2(_offsetX, _offsetY), _intensity * i)) / count;
    }
}
