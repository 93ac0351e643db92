// Drawn over each mesh that a decal reaches.
uniform mat4 toDecal; // To -1..1 across the decal, and 0..1 along its range.
uniform vec3 direction;
uniform vec4 decalColor;
uniform vec2 halfSize;
uniform int shape; // As Decal::Shape.

out vec4 pixel;

float band(float at, float from, float to, float blur) {
    return smoothstep(from - blur, from + blur, at) - smoothstep(to - blur, to + blur, at);
}

void main() {
    vec3 at = (toDecal * vec4(vPosition, 1)).xyz;
    float radius = length(at.xy);
    float blur = min(fwidth(radius), 0.05);
    vec4 mark = vec4(1);
    if (shape == 0) {
        mark.a = 1.0 - smoothstep(0.3, 1.0, radius);
    } else if (shape == 1) {
        mark.a = band(radius, 0.8, 0.95, blur) + band(radius, -1.0, 0.14, blur) + 0.18 * band(radius, 0.14, 0.8, blur);
    } else if (shape == 2) {
        vec2 toEdge = (1.0 - abs(at.xy)) * halfSize;
        mark.a = min(toEdge.x, toEdge.y) < 0.15 ? 1.0 : 0.18;
    } else {
        mark = textureLod(mainTexture, at.xy * vec2(0.5, -0.5) + 0.5, 0.0);
    }
    bool within = max(abs(at.x), abs(at.y)) < 1.0 && at.z > 0.0 && at.z < 1.0;
    mark.a *= float(within) * smoothstep(0.1, 0.35, -dot(normalize(vNormal), direction));
    pixel = mark * decalColor;
}
