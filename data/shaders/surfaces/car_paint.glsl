// A traffic car: its repaintable parts take one of sixteen paints, picked by `_ColorOff` from 0 up to 16.
#define FINISHES

uniform float _ColorOff;

const vec3 kPaints[16] = vec3[16](
    vec3(0.93, 0.93, 0.91), vec3(0.72, 0.74, 0.76), vec3(0.36, 0.38, 0.41), vec3(0.14, 0.15, 0.17),
    vec3(0.78, 0.16, 0.13), vec3(0.50, 0.10, 0.12), vec3(0.14, 0.22, 0.40), vec3(0.20, 0.42, 0.72),
    vec3(0.52, 0.70, 0.82), vec3(0.22, 0.48, 0.28), vec3(0.12, 0.28, 0.20), vec3(0.95, 0.78, 0.20),
    vec3(0.90, 0.47, 0.15), vec3(0.86, 0.80, 0.66), vec3(0.46, 0.32, 0.22), vec3(0.16, 0.56, 0.56));

void surface(inout Surface s) {
    vec4 color = vColor * textureColor();
    vec3 paint = kPaints[clamp(int(_ColorOff), 0, 15)];
    s.color = color.rgb * mix(vec3(1.0), paint, vFinish.z);
    s.alpha = color.a;
}
