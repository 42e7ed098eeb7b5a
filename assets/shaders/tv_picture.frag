// The backdrop behind a rider on a television: rays from the middle, under scan lines.
void main() {
    float ray = smoothstep(-0.15, 0.15, sin(atan(v_Local.y, v_Local.x + 0.0001) * 10.0));
    float glow = 1.0 - smoothstep(0.0, 0.7, length(v_Local.xy));
    float line = 0.97 + 0.03 * sin(v_Local.y * 110.0);
    o_Color = vec4(mix(v_Color.rgb, vec3(1.0), 0.22 * ray + 0.55 * glow) * line, 1.0);
}
