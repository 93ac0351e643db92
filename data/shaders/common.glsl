// Put before every shader. Positions are relative to the camera, so they stay exact far from the world's origin.
precision highp float;
precision highp sampler2DShadow;

layout(std140) uniform Frame {
    mat4 toClip;
    mat4 toShadow;    // To -1..1 in the shadow map.
    vec4 eye;         // xyz: the camera in the world; w: game seconds.
    vec4 toSun;       // w: the width of a shadow texel in metres.
    vec4 sunLight;    // w: the width of a shadow texel in texture coordinates.
    vec4 zenithColor;
    vec4 horizonColor;
    vec4 fog;         // x: where it starts; y: one over the half distance, or 0.
};

uniform sampler2D noiseMap;

// Four smooth patterns in 0..1 that repeat every unit: broad, medium and fine blotches, and clouds.
vec4 noise(vec2 at) { return texture(noiseMap, at); }
