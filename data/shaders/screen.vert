// One triangle over the whole picture, at the far plane.
out vec2 vScreen; // -1..1, from the top left.

void main() {
    vScreen = vec2(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1);
    gl_Position = vec4(vScreen, 1, 1);
}
