// Concrete poured into formwork. Its vertex colours are the state of the fill, not its look: black or mid grey is
// still empty, white is full. What is still to pour shows as the form's pegged bed, so that no spot is hunted for.
uniform vec4 _Bed;
uniform vec4 _Wet;
uniform vec4 _Full;

void surface(inout Surface s) {
    float fill = clamp((s.color.r - 0.5) * 2.0, 0.0, 1.0);
    vec2 cell = abs(fract(worldPosition().xz / 1.0) - 0.5);
    float line = 1.0 - smoothstep(0.45, 0.49, max(cell.x, cell.y));
    vec3 bed = _Bed.rgb * (0.8 + 0.2 * line);
    float mottle = (noise(worldPosition().xz / 3.0).r - 0.5) * 0.12;
    vec3 concrete = mix(_Wet.rgb, _Full.rgb, fill) * (1.0 + mottle);
    s.color = mix(bed, concrete, smoothstep(0.0, 0.08, fill)) * vTint.rgb;
}
