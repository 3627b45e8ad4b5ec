// The world arrives in view space and already lit.

uniform vec3 clipScale;

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
out vec4 shade;

void main()
{
    gl_Position = vec4(position * clipScale, 1.0);
    shade = color;
}
