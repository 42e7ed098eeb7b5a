// Stands before every material's fragment shader.
in vec4 v_Color;  // Lit.
in vec3 v_Local;  // In the mesh's own space.
in vec2 v_Screen; // From -1 to 1.
in vec2 v_Shadow;

out vec4 o_Color;

uniform sampler2D u_ShadowMask;
uniform vec3 u_ShadowDarkens;

vec4 Shadowed(vec4 color) {
#ifdef GROUND
    color.rgb *= 1.0 - u_ShadowDarkens * texture(u_ShadowMask, v_Shadow).r;
#endif
    return color;
}
