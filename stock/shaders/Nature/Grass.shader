// For GrassSystem: a cut-out whose top, where v is 1, sways by up to _Intensity of the object's units.
#pragma texture _MainTex
#pragma color _Color 1 1 1 1
#pragma float _Cutoff 0.5
#pragma float _Intensity 0.1
#pragma queue Cutout
#pragma cull Off

#pragma vertex
void main() {
    vec3 root = uObjectToWorld[3].xyz;
    float phase = uTime * 2.0 + root.x * 0.7 + root.z * 0.9;
    StandardVertex(aPosition + vec3(cos(phase), 0, 0.5 * sin(phase * 1.3)) * _Intensity * aUv.y * aUv.y);
    vNormal = vec3(0, 1, 0);  // Lit as the ground is, from whichever side it is seen.
}

#pragma fragment
void main() {
    vec4 surface = texture(_MainTex, Tile(vUv, _MainTex_Tiling)) * _Color * vColor;
    if (surface.a < _Cutoff) discard;
    outColor = vec4(Fog(surface.rgb * Lighting()), 1);
}
