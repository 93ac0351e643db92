// Vertex colours, mottled by where they lie in the world: grass, soil, gravel, asphalt.
uniform float _Mottle; // By what share the brightness varies.

void surface(inout Surface s) {
    vec3 blotches = noise(worldPosition().xz / 29.0).rgb - 0.5;
    float mottle = dot(blotches, vec3(0.7, 0.7, 0.9)) * _Mottle;
    s.color *= vTint.rgb * (1.0 + mottle * vec3(1.15, 1.0, 0.85));
}
