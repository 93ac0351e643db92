// A crawler's belt. The second texture coordinate counts metres along it, and the first runs from 0 to 1 across.
const float kShoesPerMetre = 5.0;

void surface(inout Surface s) {
    float along = vUv.y * kShoesPerMetre;
    float sharpness = 1.0 - smoothstep(0.15, 0.6, fwidth(along));
    float shoe = fract(along);
    float grouser = smoothstep(0.05, 0.12, shoe) - smoothstep(0.3, 0.37, shoe);
    float gap = smoothstep(0.8, 0.9, shoe);
    s.color *= vTint.rgb * mix(1.1, 1.0 + 0.85 * grouser - 0.6 * gap, sharpness);
}
