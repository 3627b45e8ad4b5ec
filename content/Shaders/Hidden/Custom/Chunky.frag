// Every block is one tinted copy of the sprite, in the colour at the block's middle.

uniform sampler2D _MainTex;
uniform vec4 BlockCount;
uniform vec4 BlockSize;
uniform vec4 _Color;
uniform sampler2D _SprTex;

in vec2 uv;
out vec4 result;

void main()
{
    vec2 place = uv * BlockCount.xy;
    vec3 block = texture(_MainTex, (floor(place) + 0.5) * BlockSize.xy).rgb;
    vec3 tile = texture(_SprTex, vec2(place.x, -place.y)).rgb; // The sprite's rows run downward.
    result = vec4(block * tile * _Color.rgb, 1.0);
}
