// The shader of NoisePost. The red of _MaskMap moves by the first set of properties, and its green by the
// second. Forces are fractions of the viewport.
#pragma texture _MainTex
#pragma texture _MaskMap 0 0 0 1
#pragma texture _NoiseMap
#pragma float _MoveSpeed 0.2
#pragma float _MoveForce 0.05
#pragma texture _DaoNoiseMap
#pragma float _MoveSpeedDao 0.2
#pragma float _MoveForceDao 0.05

#pragma fragment
void main() {
    vec4 mask = texture(_MaskMap, vUv);
    vec2 shift = Wobble(_NoiseMap, vUv - uTime * _MoveSpeed) * _MoveForce * mask.r +
                 Wobble(_DaoNoiseMap, vUv - uTime * _MoveSpeedDao) * _MoveForceDao * mask.g;
    outColor = texture(_MainTex, vUv + shift);
}
