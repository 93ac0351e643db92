#define FINISHES
#define CLIPS

uniform float _Cutoff;

void surface(inout Surface s) {
    if (vUv.x < _Cutoff) discard;
}
