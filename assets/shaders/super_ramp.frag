// The ramp's deck: three rating zones, pale until the fill reaches them, with arrows that point to the lip.
uniform vec4 _Good;
uniform vec4 _Better;
uniform vec4 _Best;
uniform float _LowestZoneEnd;
uniform float _MiddleZoneEnd;
uniform float _FillAmount;

// The deck runs towards -x. At the ramp's angle this much of it spans the five tiles that are rated.
const float RATED_LENGTH = 3.1;
const float SOFT = 0.004;

float Line(float along, float at, float halfWidth) {
    return 1.0 - smoothstep(halfWidth - SOFT, halfWidth + SOFT, abs(along - at));
}

void main() {
    float along = -v_Local.x / RATED_LENGTH;
    float across = abs(v_Local.z);

    vec3 zone = along < _LowestZoneEnd ? _Good.rgb : along < _MiddleZoneEnd ? _Better.rgb : _Best.rgb;
    vec3 color = mix(zone, vec3(1.0), 0.42 * smoothstep(-SOFT, SOFT, along - _FillAmount));

    float arrows = Line(fract((along + across * 0.12) * 6.0) / 6.0, 0.083, 0.026);
    color = mix(color, vec3(1.0), 0.4 * arrows * (1.0 - smoothstep(0.74, 0.76, across)));

    float marks = Line(along, _LowestZoneEnd, 0.008) + Line(along, _MiddleZoneEnd, 0.008);
    color = mix(color, vec3(1.0), marks);
    color = mix(color, vec3(0.09, 0.15, 0.3), Line(along, _FillAmount, 0.009) * step(SOFT, _FillAmount));
    o_Color = Shadowed(vec4(color * v_Color.rgb, 1.0));
}
