// Blurs along edges, for machines on which several samples a pixel cost too much.
uniform sampler2D picture;

out vec4 pixel;

float brightnessAt(ivec2 at) {
    return dot(texelFetch(picture, clamp(at, ivec2(0), textureSize(picture, 0) - 1), 0).rgb, vec3(0.3, 0.55, 0.15));
}

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    float a = brightnessAt(at + ivec2(-1, -1)), b = brightnessAt(at + ivec2(1, -1));
    float c = brightnessAt(at + ivec2(-1, 1)), d = brightnessAt(at + ivec2(1, 1));
    vec2 along = vec2(c + d - a - b, a + c - b - d);
    float strength = length(along);
    vec2 reach = along / (strength + 1e-4) * smoothstep(0.03, 0.2, strength) * 0.6;
    vec2 texel = 1.0 / vec2(textureSize(picture, 0));
    pixel = (textureLod(picture, (gl_FragCoord.xy + reach) * texel, 0.0) +
             textureLod(picture, (gl_FragCoord.xy - reach) * texel, 0.0)) / 2.0;
}
