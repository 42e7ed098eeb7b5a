// A stripe of light along the rider's lane, strongest at the rider and along its two edges.
uniform float _Falloff; // The share of its length over which it fades away.
uniform float _Alpha;

void main() {
    float along = 1.0 - smoothstep(0.0, _Falloff, v_Local.y + 0.5);
    float across = abs(v_Local.x);
    float body = 0.3 + 0.5 * smoothstep(0.3, 0.37, across);
    o_Color = vec4(v_Color.rgb, _Alpha * along * body * (1.0 - smoothstep(0.39, 0.42, across)));
}
