#define FINISHES
#define BLENDED

void surface(inout Surface s) {
    s.color *= textureColor().rgb;
    s.alpha = vColor.a * 0.3;
}
