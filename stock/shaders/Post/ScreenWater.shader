// For ScreenWater. Rivulets, shaped by _Splat, run down where the red of _Flow lets them. The red and green of
// _Water are the slopes of standing drops, with mid grey for none.
#pragma texture _MainTex
#pragma texture _Splat
#pragma texture _Flow
#pragma texture _Water 0.5 0.5 1 1
#pragma float _Speed 0.5
#pragma float _Intens 0.5

#pragma fragment
void main() {
    vec2 running = vec2(vUv.x, (vUv.y + uTime * _Speed) * 0.4);
    vec2 ripple = Wobble(_Splat, running);
    float rivulet = smoothstep(0.2, 1.0, sin(vUv.x * 47.0 + ripple.x) * sin(vUv.x * 17.0 + running.y * 5.0));
    vec2 slope = ripple * rivulet * texture(_Flow, vUv).r + texture(_Water, vUv).rg * 2.0 - 1.0;
    outColor = texture(_MainTex, vUv + slope * _Intens * 0.06);
    outColor.rgb += max(slope.y, 0.0) * _Intens * 0.15;
}
