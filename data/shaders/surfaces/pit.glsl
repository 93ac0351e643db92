// A site's pit. Its vertex colours are the state of the ground, not its look: white is untouched soil, green is soil
// still to be dug out, and green with some red, ploughed, is marked more faintly; red is the debris of a slab broken
// over it, left for the roller. The look comes from the material: the marked area is light inside a painted outline,
// and darkens towards fresh soil as it nears the hole's floor, so that what is left to dig shows at a glance, whatever
// the colour of the soil around it; debris lies as lumps of concrete.
uniform vec4 _Soil;
uniform vec4 _ToDig;
uniform vec4 _Dug;
uniform vec4 _Line; // The paint of the outline.
uniform vec4 _Rubble;
uniform float _Surface; // World height of the untouched surface.
uniform float _Depth;   // Metres of the hole.

void surface(inout Surface s) {
    vec3 state = s.color;
    float marked = clamp((state.g - state.r) * (1.0 - state.b), 0.0, 1.0);
    float y = worldPosition().y;
    float dug = clamp((_Surface - y) / max(_Depth, 0.01), 0.0, 1.0);
    float heaped = clamp((y - _Surface) / 0.6, 0.0, 1.0);

    // The marks fade over the one cell of the grid between a marked vertex and an unmarked one. Cut the fill off
    // sharply where it has faded to a fifth, and paint a line of a few pixels there, as crisp near as far.
    const float kEdge = 0.2;
    float blur = max(fwidth(marked), 1e-4);
    float inside = smoothstep(kEdge - blur, kEdge + blur, marked);
    float outline = 1.0 - smoothstep(blur, 2.5 * blur, abs(marked - kEdge));

    vec3 blotches = noise(worldPosition().xz / 7.0).rgb - 0.5;
    float mottle = dot(blotches, vec3(0.5, 0.4, 0.6)) * 0.35;
    // A faint grid of pegged lines over the area still to dig.
    vec2 cell = abs(fract(worldPosition().xz / 1.5) - 0.5);
    float line = 1.0 - smoothstep(0.46, 0.49, max(cell.x, cell.y));
    float marking = inside * marked * (1.0 - dug) * (1.0 - line) * 0.4;

    float fill = inside * max(marked, 0.45) * (1.0 - dug);
    vec3 soil = mix(_Soil.rgb, _ToDig.rgb, fill);
    soil = mix(soil, _Dug.rgb, max(dug, heaped * 0.7));
    soil = mix(soil, _Line.rgb, outline * (1.0 - dug));
    // Lit a little more than the soil around it, as fresh marking paint is.
    soil *= 1.0 + mottle + marking + 0.2 * fill;

    float debris = smoothstep(0.3, 0.7, clamp(state.r - state.g, 0.0, 1.0));
    float pixel = length(fwidth(worldPosition().xz));
    if (debris > 0.0) {
        vec3 tilted = s.normal;
        vec2 lumps = rubble(worldPosition().xz, pixel, tilted);
        soil = mix(soil, mix(_Rubble.rgb * lumps.x, _Dug.rgb * 0.7, lumps.y * 0.9), debris);
        s.normal = normalize(mix(s.normal, tilted, debris));
    }
    s.color = soil * vTint.rgb;
}
