layout(location = 0) in vec3 a_Position;
layout(location = 4) in mat3x4 i_Rows;

uniform mat4 u_ToShadowMask;

void main() {
    gl_Position = vec4((u_ToShadowMask * vec4(vec4(a_Position, 1.0) * i_Rows, 1.0)).xy, 0.0, 1.0);
}
