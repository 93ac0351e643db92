in vec2 vUv;
in vec4 vColor;

uniform sampler2D picture; // Premultiplied by its alpha.

out vec4 pixel;

void main() { pixel = texture(picture, vUv) * vec4(vColor.rgb * vColor.a, vColor.a); }
