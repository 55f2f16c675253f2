// Darkens the ground where the red of _ShadowTex is dark, by as much as _alpha says.
#pragma texture _ShadowTex
#pragma float _alpha 0.6
#pragma blend DstColor Zero
#pragma depth_write Off

#pragma fragment
void main() {
    vec3 place = ProjectorUv();
    float shade = (1.0 - texture(_ShadowTex, place.xy).r) * _alpha * place.z * Clearness();
    outColor = vec4(vec3(1.0 - shade), 1);
}
