// Every block shows the colour at its middle.

uniform sampler2D _MainTex;
uniform vec4 BlockCount;
uniform vec4 BlockSize;

in vec2 uv;
out vec4 result;

void main()
{
    result = texture(_MainTex, (floor(uv * BlockCount.xy) + 0.5) * BlockSize.xy);
}
