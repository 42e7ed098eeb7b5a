// Every model is lit here, vertex by vertex, which leaves the fragment shaders next to nothing to do.
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec4 a_Style; // Share of _Top, share of _Bottom, checker, glow.
layout(location = 4) in mat3x4 i_Rows;
layout(location = 7) in vec4 i_Color;
layout(location = 8) in vec4 i_Top;
layout(location = 9) in vec4 i_Bottom; // Its alpha is 1 on every second tile.

uniform mat4 u_ViewProjection;
uniform mat4 u_ToShadowMask;
uniform vec3 u_ToLight;
uniform vec3 u_Light;
uniform vec3 u_Shade;
uniform float u_Vignette;

uniform vec4 _Tint;
uniform float _tint_amount;
uniform float _Shine;
uniform float _MaterialTime;

out vec4 v_Color;
out vec3 v_Local;
out vec2 v_Screen;
out vec2 v_Shadow;

// The sun lies in a pool around the rider, and the corners of the picture cool off towards the shade.
const vec2 POOL_CENTRE = vec2(-0.15, 0.0);
const vec2 POOL_FALLOFF = vec2(0.3, 0.62);
// Brings a checker's strength to about the share of the brightness that it takes.
const float CHECKER_GAIN = 3.6;

// By cofactors, which also serve a model that is scaled flat.
vec3 WorldNormal() {
    vec3 x = i_Rows[0].xyz, y = i_Rows[1].xyz, z = i_Rows[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    vec3 normal = a_Normal * cofactors * (dot(x, cofactors[0]) < 0.0 ? -1.0 : 1.0);
    return normal * inversesqrt(max(dot(normal, normal), 1e-30));
}

// Blue shade alone would turn gold to olive, so a strong colour keeps more of its own leading channel.
vec3 ShadeOf(vec3 albedo) {
    vec3 lead = albedo - min(albedo.r, min(albedo.g, albedo.b));
    return mix(u_Shade, u_Light, lead * lead * 0.7);
}

float Glint() {
    float along = dot(a_Position, vec3(0.8, 0.6, 0.3));
    return _Shine * max(1.0 - 4.0 * abs(along - (_MaterialTime * 4.0 - 2.0)), 0.0);
}

void main() {
    vec4 world = vec4(vec4(a_Position, 1.0) * i_Rows, 1.0);
    gl_Position = u_ViewProjection * world;

    vec3 albedo = a_Color.rgb * i_Color.rgb * (1.0 + a_Style.x * (i_Top.rgb - 1.0) + a_Style.y * (i_Bottom.rgb - 1.0));
    vec2 fromPool = gl_Position.xy - POOL_CENTRE;
    float dimmed = u_Vignette * min(dot(fromPool * fromPool, POOL_FALLOFF), 1.2) * (1.0 - a_Style.w);
    albedo *= mix(vec3(1.0), u_Shade / u_Light, dimmed + CHECKER_GAIN * a_Style.z * i_Bottom.a);
    // The light wraps a little way round, so that the faces in the shade still differ from each other.
    float sun = clamp(dot(WorldNormal(), u_ToLight) * 0.74 + 0.37, 0.0, 1.0);
    vec3 lit = albedo * mix(mix(ShadeOf(albedo), u_Light, sun), vec3(1.0), a_Style.w);

    v_Color = vec4(mix(lit + Glint(), _Tint.rgb, _tint_amount), a_Color.a * i_Color.a);
    v_Local = a_Position;
    v_Screen = gl_Position.xy;
    v_Shadow = (u_ToShadowMask * world).xy * 0.5 + 0.5;
}
