// Compiled three times: plain, with FIELDS and with PICTURE. See DrawList::Vertex.
in vec4 v_Color;
in vec4 v_Shape; // corner, its gain, bias
#if defined(FIELDS) || defined(PICTURE)
in vec3 v_Field; // uv, the field's gain
uniform sampler2D u_Texture;
#endif

out vec4 o_Color;

void main() {
    vec4 color = v_Color;
    float coverage = length(v_Shape.xy) * v_Shape.z + v_Shape.w;
#ifdef FIELDS
    coverage += texture(u_Texture, v_Field.xy).r * v_Field.z;
#endif
#ifdef PICTURE
    color *= texture(u_Texture, v_Field.xy);
#endif
    o_Color = vec4(color.rgb, color.a * smoothstep(0.0, 1.0, coverage));
}
