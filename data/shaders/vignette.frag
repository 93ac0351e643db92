in vec2 vScreen;

out vec4 pixel;

void main() { pixel = vec4(0.03, 0.03, 0.07, 0.3 * smoothstep(0.6, 2.0, dot(vScreen, vScreen))); }
