// The shader of DepthofFieldPost. The picture is sharp up to _DepthNear and blurred by _DepthRatio from
// _DepthFar on; both are fractions of the far clip distance. _isDisplayDepth shows the blur's amount instead.
#pragma texture _MainTex
#pragma texture _BlurTex
#pragma float _DepthNear 0.01
#pragma float _DepthFar 0.015
#pragma float _DepthRatio 1
#pragma float _isDisplayDepth 0

#pragma fragment
void main() {
    // During a lightning flash the camera has only the second texture. A missing one reads as farthest.
    float depth = min(SceneDepth(vUv), SceneNormalAndDepth(vUv).w) / uClipRange.y;
    float amount = clamp((depth - _DepthNear) / max(_DepthFar - _DepthNear, 1e-6), 0.0, 1.0);
    amount = clamp(amount * _DepthRatio, 0.0, 1.0);
    outColor = mix(texture(_MainTex, vUv), texture(_BlurTex, vUv), amount);
    if (_isDisplayDepth > 0.0) outColor = vec4(vec3(amount), 1);
}
