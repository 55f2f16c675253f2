// A _TintColor of mid grey is neutral. _ClipRange is the part of the viewport to draw in, corner to corner.
#pragma texture _MainTex
#pragma color _TintColor 0.5 0.5 0.5 0.5
#pragma vector _ClipRange 0 0 1 1
#pragma queue Transparent
#pragma blend SrcAlpha One
#pragma depth_write Off
#pragma cull Off

#pragma fragment
void main() {
    if (ScreenUv() != clamp(ScreenUv(), _ClipRange.xy, _ClipRange.zw)) discard;
    outColor = texture(_MainTex, Tile(vUv, _MainTex_Tiling)) * vColor * _TintColor * 2.0;
    outColor.a = min(outColor.a, 1.0) * Clearness();
}
