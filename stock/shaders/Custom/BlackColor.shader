// The replacement shader of shadow cameras.
#pragma fragment
void main() { outColor = vec4(0, 0, 0, 1); }
