uniform vec3 u_Colors[3];

out vec4 v_Color;

// A strip of three rows, from the bottom up, as far away as can be.
void main() {
    int row = gl_VertexID >> 1;
    v_Color = vec4(u_Colors[row], 1.0);
    gl_Position = vec4((gl_VertexID & 1) * 2 - 1, row - 1, 1.0, 1.0);
}
