// For TurbulencePost. The force and the rectangle, which is given by its centre, are fractions of the viewport.
#pragma texture _MainTex
#pragma texture _NoiseMap
#pragma float _MoveSpeed 0
#pragma float _MoveForce 0
#pragma float _NoiseScale 1
#pragma float _isLocal 0
#pragma float _RangePosX 0
#pragma float _RangePosY 0
#pragma float _RangeWidth 0
#pragma float _RangeHeight 0

#pragma fragment
void main() {
    vec2 toEdge = vec2(_RangeWidth, _RangeHeight) / 2.0 - abs(vUv - vec2(_RangePosX, _RangePosY));
    float amount = _isLocal > 0.0 ? smoothstep(0.0, 0.02, min(toEdge.x, toEdge.y)) : 1.0;
    vec2 shift = Wobble(_NoiseMap, vUv * _NoiseScale - uTime * _MoveSpeed) * _MoveForce;
    outColor = texture(_MainTex, vUv + shift * amount);
}
