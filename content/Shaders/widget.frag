// Pass 1 is for plain colour.

uniform sampler2D picture;
uniform float saturation;

in vec2 uv;
in vec4 tint;
out vec4 result;

void main()
{
#if PASS == 0
    vec4 color = texture(picture, uv) * tint;
#else
    vec4 color = tint;
#endif
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    result = vec4(mix(vec3(grey), color.rgb, saturation), color.a);
}
