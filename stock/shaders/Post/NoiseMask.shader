// The checkshader of NoisePost. It is tested against the scene's depth, and leaves that as it is.
#pragma color _Color 1 0 0 1
#pragma cull Off
#pragma depth_write Off
#pragma depth_offset -1

#pragma fragment
void main() { outColor = _Color; }
