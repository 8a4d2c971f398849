// Drains the colours, tints what is left and darkens the corners.
uniform float Saturation;
uniform float Vignette;
uniform vec4 Filter;

vec4 Shade()
{
    vec4 color = texture(MainTexture, Uv);
    float brightness = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    vec2 fromCenter = Uv - 0.5;
    float light = 1.0 - Vignette * 2.0 * dot(fromCenter, fromCenter);
    return vec4(mix(vec3(brightness), color.rgb, Saturation) * Filter.rgb * light, color.a);
}
