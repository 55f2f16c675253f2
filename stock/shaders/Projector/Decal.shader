// Lays _MainTex over the ground: a marker, a spell's circle.
#pragma texture _MainTex
#pragma color _Color 1 1 1 1
#pragma float _alpha 1
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma depth_write Off

#pragma fragment
void main() {
    vec3 place = ProjectorUv();
    vec4 decal = texture(_MainTex, place.xy) * _Color;
    outColor = vec4(Fog(decal.rgb), decal.a * _alpha * place.z);
}
