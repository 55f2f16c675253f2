// A dyed character, with the flash of a hit. _HSV turns the hue by degrees, and scales saturation and value.
#pragma texture _MainTex
#pragma color _Color 1 1 1 1
#pragma vector _HSV 0 1 1 0
#pragma color _RimColor 1 1 1 1
#pragma float _isRim 0

#pragma fragment
// Hue is the angle about the axis of the greys, and saturation the distance from it.
vec3 Dye(vec3 color) {
    vec3 grey = vec3(dot(color, vec3(1.0 / 3.0))), chroma = color - grey;
    float turn = radians(_HSV.x);
    chroma = chroma * cos(turn) + cross(normalize(vec3(1)), chroma) * sin(turn);
    return max(grey + chroma * _HSV.y, 0.0) * _HSV.z;
}

void main() {
    vec4 surface = texture(_MainTex, Tile(vUv, _MainTex_Tiling)) * _Color * vColor;
    vec3 rim = _RimColor.rgb * _isRim * (0.25 + Grazing());
    outColor = vec4(Fog(Dye(surface.rgb) * Lighting() + rim), 1);
}
