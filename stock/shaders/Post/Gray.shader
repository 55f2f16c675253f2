// For GrayPost.
#pragma texture _MainTex
#pragma float _GrayRatio 1

#pragma fragment
void main() {
    vec4 source = texture(_MainTex, vUv);
    float gray = dot(source.rgb, vec3(0.299, 0.587, 0.114));
    outColor = vec4(mix(source.rgb, vec3(gray), _GrayRatio), source.a);
}
