// Pass 0 shrinks the picture; passes 1 and 2 blur it up and down, and from side to side.
uniform float _DownSampleValue; // texels between samples

#if PASS == 0

vec4 Shade()
{
    vec4 sum = vec4(0.0);
    for (int corner = 0; corner < 4; ++corner)
        sum += texture(MainTexture, Uv + TexelSize * (vec2(corner % 2, corner / 2) * 2.0 - 1.0));
    return sum / 4.0;
}

#else

const float Weights[7] = float[](1.0, 6.0, 15.0, 20.0, 15.0, 6.0, 1.0);

vec4 Shade()
{
    vec2 stride = TexelSize * _DownSampleValue * (PASS == 1 ? vec2(0.0, 1.0) : vec2(1.0, 0.0));
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 7; ++i)
        sum += texture(MainTexture, Uv + stride * float(i - 3)) * Weights[i];
    return sum / 64.0;
}

#endif
