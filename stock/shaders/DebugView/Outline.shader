// Draws only the rims of each face, about two pixels wide at any size or distance: a cube becomes the
// outline of a box, and the far edges show through it.
#pragma color _Color 1 1 1 1
#pragma cull Off

#pragma fragment
void main() {
    vec2 pixels = min(vUv, 1.0 - vUv) / max(fwidth(vUv), vec2(1e-6));
    if (min(pixels.x, pixels.y) > 2.0) discard;
    outColor = vec4(Fog(_Color.rgb * vColor.rgb), 1);
}
