void surface(inout Surface s) {
    vec2 at = worldPosition().xz;
    vec2 ripple = noise(at / 41.0 + seconds() * 0.006).gb + noise(at.yx / 67.0 - seconds() * 0.004).bg - 1.0;
    s.normal = normalize(vec3(ripple.x * 0.3, 1.0, ripple.y * 0.3));
    s.color *= vTint.rgb * (1.0 + 0.15 * ripple.x);
    s.gloss = 1.1;
}
