out vec2 v_Place;

// One triangle that covers the target.
void main() {
    v_Place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(v_Place * 2.0 - 1.0, 0.0, 1.0);
}
