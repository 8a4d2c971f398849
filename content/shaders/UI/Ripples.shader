// A picture under water, for an image with a WaveTexture: slopes bend the view and catch the light.
uniform sampler2D _WaveTex;
uniform vec4 _WaveArea; // the sprite's corner and size in its texture

const float Level = 128.0 / 255.0;
const float Refraction = 0.24;
const float Gleam = 3.2;

vec4 Shade()
{
    vec2 place = (Uv - _WaveArea.xy) / _WaveArea.zw;
    vec2 slope = texture(_WaveTex, place).rg - Level;
    vec2 seen = clamp(place + slope * Refraction, 0.002, 0.998);
    vec4 color = textureLod(MainTexture, _WaveArea.xy + seen * _WaveArea.zw, 0.0);
    return vec4(color.rgb + (slope.y - slope.x) * Gleam * color.a, color.a);
}
