// Stands in for a missing material, and for a shader that does not compile.
#pragma fragment
void main() { outColor = vec4(1, 0, 1, 1); }
