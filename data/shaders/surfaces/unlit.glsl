#define BLENDED
#define UNLIT

void surface(inout Surface s) {
    vec4 color = min(vColor, 1.0) * vTint * textureColor();
    s.color = color.rgb;
    s.alpha = color.a;
}
