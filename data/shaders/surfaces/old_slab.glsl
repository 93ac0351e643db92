// The slab of a building that stood on a lot before, which the breaker makes rubble of. Its vertex colours are the state
// of the concrete, not its look: white is whole, blue is cracked beside a break, red is broken. The look comes from the
// material: weathered concrete with fine cracks, which widen and darken towards a break, and lumps where it gave way.
uniform vec4 _Whole;  // The weathered top.
uniform vec4 _Broken; // The faces of broken lumps, which the weather has not reached.
uniform vec4 _Gaps;   // Between the lumps.

void surface(inout Surface s) {
    vec3 state = s.color;
    float broken = clamp(state.r - state.g, 0.0, 1.0);
    float cracked = max(clamp(state.b - state.g, 0.0, 1.0), broken);
    vec2 at = worldPosition().xz;

    float stains = dot(noise(at / 20.0).rgb - 0.5, vec3(0.5, 0.3, 0.15)) * 0.35;
    vec3 whole = _Whole.rgb * (1.0 + stains);
    float blur = length(fwidth(at));
    float split = cracks(at, 0.005 + 0.03 * cracked, blur, cracked);
    whole *= 1.0 - split * (0.45 + 0.35 * cracked);

    float rubbly = smoothstep(0.3, 0.7, broken);
    if (rubbly > 0.0) {
        vec3 tilted = s.normal;
        vec2 lumps = rubble(at, blur, tilted);
        whole = mix(whole, mix(_Broken.rgb * lumps.x, _Gaps.rgb * 0.7, lumps.y * 0.9), rubbly);
        s.normal = normalize(mix(s.normal, tilted, rubbly));
    }
    s.color = whole * vTint.rgb;
}
