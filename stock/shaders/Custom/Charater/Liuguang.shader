// A character with bands of light flowing up it, and the flash of a hit. _effColorPower is the strength of
// the bands and then their colour. While _isAmbientLight is 1, _AmbientLightColor shines on it by its alpha.
#pragma texture _MainTex
#pragma color _Color 1 1 1 1
#pragma vector _effColorPower 0 1 0.8 0.4
#pragma float _isAmbientLight 0
#pragma color _AmbientLightColor 1 1 1 0
#pragma color _RimColor 1 1 1 1
#pragma float _isRim 0

#pragma fragment
void main() {
    vec4 surface = texture(_MainTex, Tile(vUv, _MainTex_Tiling)) * _Color * vColor;
    vec3 light = Lighting() + _AmbientLightColor.rgb * _AmbientLightColor.a * _isAmbientLight;
    float height = vWorldPosition.y - uObjectToWorld[3].y;
    float band = smoothstep(0.3, 1.0, sin(height * 8.0 - uTime * 4.0));
    vec3 flow = _effColorPower.yzw * _effColorPower.x * band;
    vec3 rim = _RimColor.rgb * _isRim * (0.25 + Grazing());
    outColor = vec4(Fog(surface.rgb * light + flow + rim), 1);
}
