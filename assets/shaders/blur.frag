in vec2 v_Place;
out vec4 o_Color;

uniform sampler2D u_Source;
uniform vec2 u_Reach;

// Each sample falls between four texels, and so averages them.
void main() {
    vec2 across = vec2(u_Reach.x, -u_Reach.y);
    o_Color = vec4(0.25) * (texture(u_Source, v_Place + u_Reach).r + texture(u_Source, v_Place - u_Reach).r +
                            texture(u_Source, v_Place + across).r + texture(u_Source, v_Place - across).r);
}
