layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec4 a_Color;
layout(location = 2) in vec4 a_Shape;
layout(location = 3) in vec3 a_Field;

uniform mat4 u_ViewProjection;

out vec4 v_Color;
out vec4 v_Shape;
out vec3 v_Field;

void main() {
    v_Color = a_Color;
    v_Shape = a_Shape;
    v_Field = a_Field;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
