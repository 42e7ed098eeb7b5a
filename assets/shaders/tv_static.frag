// The snow on a television that has no tape in it. _Noise runs from 0 to 1 and starts again.
uniform float _Noise;

void main() {
    vec2 cell = floor(v_Local.xy * vec2(34.0, 44.0)) + floor(_Noise * 24.0) * vec2(17.0, 29.0);
    float grain = fract(sin(dot(mod(cell, 97.0), vec2(12.9898, 78.233))) * 43758.5453);
    float band = smoothstep(0.75, 1.0, fract(v_Local.y * 0.8 + _Noise));
    float vignette = 1.0 - dot(v_Local.xy, v_Local.xy) * 0.7;
    o_Color = vec4(v_Color.rgb * (0.72 + 0.45 * grain + 0.3 * band) * vignette, 1.0);
}
