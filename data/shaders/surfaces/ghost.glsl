#define BLENDED
#define UNLIT

void surface(inout Surface s) {
    float edge = 1.0 - abs(dot(normalize(vPosition), s.normal));
    s.color = vTint.rgb * (0.85 + 0.2 * dot(s.normal, toSun.xyz)) + 0.25 * edge * edge;
    s.alpha = min(vTint.a, 0.6) * (0.75 + 0.5 * edge);
}
