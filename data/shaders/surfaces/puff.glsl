// A particle's soft disc. The texture coordinates run from -1 to 1.
#define BLENDED
#define UNLIT

void surface(inout Surface s) {
    s.color = vTint.rgb * (0.94 + 0.08 * vUv.y);
    s.alpha = vTint.a * (1.0 - smoothstep(0.1, 1.0, dot(vUv, vUv)));
}
