in vec2 vScreen;

uniform mat3 toSight; // From the screen to a direction in the world.
uniform vec2 cloudTurn; // Cosine and sine.

out vec4 pixel;

void main() {
    vec3 sight = normalize(toSight * vec3(vScreen, 1));
    float height = max(sight.y, 0.0);
    float rise = 1.0 - height;
    vec3 color = mix(zenithColor.rgb, horizonColor.rgb, rise * rise * rise * rise);

    float nearSun = max(dot(sight, toSun.xyz), 0.0);
    color += sunLight.rgb * (0.22 * pow(nearSun, 24.0) + smoothstep(0.9990, 0.9996, nearSun));

    vec2 at = mat2(cloudTurn.x, cloudTurn.y, -cloudTurn.y, cloudTurn.x) * sight.xz / (height + 0.22) * 0.19;
    float density = textureLod(noiseMap, at, 0.0).a;
    float cloud = smoothstep(0.545, 0.60, density) * smoothstep(0.02, 0.14, height);
    vec3 cloudColor = mix(vec3(1.0, 0.99, 0.97), vec3(0.84, 0.88, 0.94), smoothstep(0.6, 0.76, density));
    pixel = vec4(mix(color, cloudColor, cloud * 0.93), 1);
}
