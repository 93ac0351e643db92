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
