// _MainTex goes once round the horizon, with +z in its middle, and from straight down to straight up.
#pragma texture _MainTex

#pragma fragment
void main() {
    vec3 sight = SightDirection();
    vec2 degreesOff = degrees(vec2(atan(sight.x, sight.z), asin(sight.y)));
    outColor = textureLod(_MainTex, degreesOff / vec2(360, 180) + 0.5, 0.0);
}
