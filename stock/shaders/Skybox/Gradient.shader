#pragma color _SkyColor 0.25 0.45 0.85 1
#pragma color _HorizonColor 0.75 0.85 0.95 1
#pragma color _GroundColor 0.35 0.35 0.35 1

#pragma fragment
void main() {
    float height = SightDirection().y;
    outColor = mix(_HorizonColor, height > 0.0 ? _SkyColor : _GroundColor, sqrt(abs(height)));
}
