// Wet concrete that runs along a chute. The second texture coordinate is the share of the chute's whole length, from
// the drum's end to the lip of the last segment; only the stretch between the stream's tail "_FlowCutoff" and its
// head "_FlowCutoff2" shows. "_Offset" is how far the stream has run, in waves, so that ridges and lumps travel
// towards the lip while it pours and stand still when it stops.
#define FINISHES
#define CLIPS

uniform float _FlowCutoff;
uniform float _FlowCutoff2;
uniform float _Offset;

const float kWavesPerChute = 7.0;

void surface(inout Surface s) {
    if (vUv.y < _FlowCutoff || vUv.y > _FlowCutoff2) discard;
    float along = vUv.y * kWavesPerChute - _Offset;
    // Ridges across the stream, bent by lumps of gravel that ride on it.
    vec2 lumps = noise(vec2(vUv.x * 0.6, along * 0.25)).rg - 0.5;
    float ridge = sin(6.2832 * (along + lumps.x * 0.6));
    // Thinner at its edges, where it drags on the trough's sides.
    float edge = smoothstep(0.0, 0.18, vUv.x) * smoothstep(1.0, 0.82, vUv.x);
    vec3 tilt = vec3(lumps.x, 0.0, lumps.y) * 0.5 + vec3(0.0, 0.0, ridge * 0.18);
    s.normal = normalize(s.normal + tilt * edge);
    s.color *= 0.9 + 0.12 * ridge + 0.22 * lumps.y - 0.12 * (1.0 - edge);
    s.gloss = 0.9 * edge;
}
