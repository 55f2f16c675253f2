// For BlurPost, and the blurShader of DepthofFieldPost: the mean of the four taps.
#pragma texture _MainTex

#pragma fragment
void main() {
    outColor = (texture(_MainTex, vTaps[0]) + texture(_MainTex, vTaps[1]) + texture(_MainTex, vTaps[2]) +
                texture(_MainTex, vTaps[3])) / 4.0;
}
