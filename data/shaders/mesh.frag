// Lights what `surface` describes.
uniform sampler2DShadow shadowMap;
uniform float _SnowStrength, _SnowRange, _SnowBorder;

out vec4 pixel;

const vec3 kSkyLight = vec3(0.45, 0.49, 0.61);
const vec3 kGroundLight = vec3(0.42, 0.35, 0.28);
const vec3 kSnow = vec3(0.93, 0.95, 0.98);

float sunlitShare(vec3 normal) {
#if SHADOW_TAPS == 0
    return 1.0;
#else
    // Looking from a little above the surface keeps it from shading itself.
    vec3 clip = (toShadow * vec4(vPosition + (normal * 1.6 + toSun.xyz) * toSun.w, 1)).xyz;
    vec3 at = clip * 0.5 + 0.5;
    // The taps turn from pixel to pixel, so that the edge of a shadow dissolves into a fine grain where it would show
    // the map's texels as steps. The angle depends on the pixel alone, which keeps the same scene the same picture.
    float turn = 6.2831853 * fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    vec3 step = vec3(cos(turn), sin(turn), 0) * 0.75 * sunLight.w;
#if SHADOW_TAPS == 2
    float lit = (texture(shadowMap, at + step) + texture(shadowMap, at - step)) / 2.0;
#else
    step *= 1.6;
    vec3 across = vec3(-step.y, step.x, 0);
    float lit = (texture(shadowMap, at + step) + texture(shadowMap, at - step) + texture(shadowMap, at + across) +
                 texture(shadowMap, at - across)) / 4.0;
#endif
    return mix(lit, 1.0, smoothstep(0.7, 1.0, max(dot(clip.xy, clip.xy), clip.z)));
#endif
}

void coverWithSnow(inout Surface s) {
    float drift = noise(worldPosition().xz / 23.0).g - 0.5;
    float level = s.normal.y + drift * 0.25 - (1.0 - _SnowRange);
    float cover = smoothstep(0.0, max(_SnowBorder, 0.01) * 0.25, level) * min(_SnowStrength, 1.0);
    s.color = mix(s.color, kSnow + drift * 0.06, cover);
    s.gloss *= 1.0 - cover;
}

void light(inout Surface s) {
    float range = length(vPosition);
    vec3 sight = vPosition / range;
    float sun = max(dot(s.normal, toSun.xyz), 0.0);
    float sunlit = sunlitShare(s.normal);
    vec3 received = mix(kGroundLight, kSkyLight, s.normal.y * 0.5 + 0.5) + sunLight.rgb * sun * sunlit;
    // Light from the side keeps the corners of what stands in shadow apart.
    received += 0.09 * abs(dot(s.normal.xz, vec2(0.94, 0.34))) * (1.0 - sun);
    // Colours are sRGB, so light, which adds up linearly, is brought to the same scale.
    vec3 color = s.color * sqrt(received);

    vec3 mirrored = reflect(sight, s.normal);
    float grazing = 1.0 - abs(dot(sight, s.normal));
    float mirror = s.gloss * (0.05 + 0.45 * grazing * grazing * grazing * grazing);
    float glint = max(dot(mirrored, toSun.xyz), 0.0);
    for (int i = 0; i < 4; ++i) glint *= glint;
    glint *= s.gloss * sunlit * 0.3;
    color = mix(color, horizonColor.rgb * (0.85 + 0.3 * mirrored.y), mirror) + sunLight.rgb * glint;
    s.alpha = min(s.alpha + mirror + glint, 1.0);

    float haze = max(range - fog.x, 0.0) * fog.y;
    s.color = mix(horizonColor.rgb, mix(color, s.color, s.glow), exp2(-haze));
}

void main() {
#if !defined(SHADOW_PASS) || defined(CLIPS)
    vec3 normal = normalize(vNormal);
    Surface s = Surface(vColor.rgb, 1.0, gl_FrontFacing ? normal : -normal, vFinish.x, vFinish.y);
    surface(s);
#endif
#ifndef SHADOW_PASS
#ifdef SNOW
    coverWithSnow(s);
#endif
#ifndef UNLIT
    light(s);
#endif
    pixel = vec4(s.color, s.alpha);
#endif
}
