// Put before a file of surfaces/, which defines `void surface(inout Surface s)`, and may hold these lines:
//   #define FINISHES   vColor is already tinted and painted, and its alpha is read as in finish.h
//   #define BLENDED    drawn after all that is solid, by its alpha, with no shadow of its own
//   #define UNLIT      no light and no fog
//   #define CLIPS      it may discard, also from its shadow
// Its own uniforms take the material's values of the same name.
in vec3 vPosition;
in vec3 vNormal;
in vec4 vColor; // The vertex colour.
in vec4 vTint;  // The material's or the renderer's colour.
in vec2 vUv;
in vec3 vFinish;

uniform sampler2D mainTexture;

struct Surface {
    vec3 color;
    float alpha;
    vec3 normal;
    float gloss;
    float glow;
};

vec3 worldPosition() { return eye.xyz + vPosition; }
float seconds() { return eye.w; }

vec4 textureColor() {
#ifdef HAS_TEXTURE
    return texture(mainTexture, vUv);
#else
    return vec4(1);
#endif
}

// Two numbers in 0..1 that look unrelated from one cell of a grid to the next.
vec2 scatter(vec2 cell) {
    vec2 p = fract(cell * vec2(0.1237, 0.1571) + vec2(0.713, 0.113)) * 23.0;
    return fract(vec2(p.x * p.y * 0.851, (p.x + 0.37) * (p.y + 0.61) * 0.613));
}

// Irregular cells round scattered seeds, one a square of `grid`. Answers how far the nearest border with another cell is,
// near enough, in grid units, and the cell's own seed.
vec3 cells(vec2 grid) {
    vec2 base = floor(grid), own = base;
    float nearest = 9.0, next = 9.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) {
            vec2 cell = base + vec2(x, y);
            vec2 toSeed = cell + scatter(cell) - grid;
            float d = dot(toSeed, toSeed);
            if (d < nearest) {
                next = nearest;
                nearest = d;
                own = cell;
            } else if (d < next) {
                next = d;
            }
        }
    return vec3(sqrt(next) - sqrt(nearest), own);
}

// Broken concrete, as the old slab shows it where it has given way and the pit where its debris lies: lumps a third of
// a metre across, each tilted its own way, with dark gaps between them. `at` is a place on the plan in metres, and
// `blur` how many metres a pixel spans there. Answers the lump's shade in x and how much of a gap lies there in y, and
// tilts `normal` by the lump.
vec2 rubble(vec2 at, float blur, inout vec3 normal) {
    const float kLumps = 3.0; // Across a metre.
    // A grid bent by smooth patterns gives the lumps ragged sides of different lengths.
    vec3 lump = cells(at * kLumps + (noise(at / 11.0).gr - 0.5) * 1.6);
    float border = lump.x / kLumps;
    // Packed tight in places and loose in others, where more soil shows between them.
    float loose = noise(at / 6.0).g * 0.035;
    vec2 own = scatter(lump.yz + 0.5);
    float gap = 1.0 - smoothstep(loose, loose + 0.015 + blur, border);
    // A few are clods of the soil below rather than concrete.
    gap = max(gap, step(own.x * own.y, 0.04) * 0.8);
    normal = normalize(normal + vec3(own.x - 0.5, 0.1, own.y - 0.5) * 1.4 * (1.0 - gap));
    // Rounded off at its edges, and pitted.
    float worn = 0.8 + 0.2 * smoothstep(0.0, 0.07, border) + (noise(at / 3.0).b - 0.5) * 0.3;
    return vec2((0.7 + 0.45 * own.x * own.y) * worn, gap);
}

// Cracks in concrete, a network of jagged lines round pieces of a few metres, and `near` a break, where the concrete
// has begun to give, a finer one too. `width` is in metres; `blur` is how many metres a pixel spans. Answers 1 on a
// crack.
float cracks(vec2 at, float width, float blur, float near) {
    vec2 jag = (noise(at / 4.0).gb - 0.5) * 0.5;
    float along = 1.0 - smoothstep(width, width + blur, cells(at / 2.6 + jag).x * 2.6);
    // Most of a slab is far from a break, and spared the finer network's cost.
    if (near <= 0.0) return along;
    float beside = 1.0 - smoothstep(width * 0.7, width * 0.7 + blur, cells(at / 0.9 + jag + 7.3).x * 0.9);
    return max(along, beside * near);
}
