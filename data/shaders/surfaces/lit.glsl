#define FINISHES

void surface(inout Surface s) {
    vec4 color = vColor * textureColor();
    s.color = color.rgb;
    s.alpha = color.a;
}
