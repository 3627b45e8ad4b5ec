/*
 * Wraps GL programs, textures, framebuffers and vertex streams in objects that delete their GL
 * names when they go. Everything here works on the current GL context, and most calls change what
 * is bound there. GlTarget::Begin and BeginWindowTarget choose where drawing goes; a GlStream then
 * takes its vertices through SetVertices before DrawIndexed sends indices into them. Broken
 * shaders surface as a ContentError with the first line of the driver's log.
 */
#include "platform/render/Gl.h"

#include "platform/content/Content.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace {

GLuint Generate(void (*generate)(GLsizei, GLuint*))
{
    GLuint name = 0;
    generate(1, &name);
    return name;
}

void DeleteBuffer(GLuint name)
{
    glDeleteBuffers(1, &name);
}

std::string FirstLineOfLog(GLuint name, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*))
{
    // Starts filled with zeros, so the text is terminated even if nothing is written. A log
    // without a line break is kept whole, up to 511 characters.
    std::array<char, 512> text{};
    read(name, text.size(), nullptr, text.data());
    const std::string_view log{text.data()};
    return std::string{log.substr(0, log.find('\n'))};
}

void Attach(GLuint program, GLenum stage, std::string_view name, int pass)
{
    const std::string path = fmt::format("Shaders/{}", name);
    const std::string_view extension = stage == GL_VERTEX_SHADER ? ".vert" : ".frag";
    const std::string file = path + std::string{extension};

    std::ostringstream source;
    // The version must be the first thing in the source, so it is added here and not in the files.
    // PASS lets one file serve several programs, and the #line directive makes errors count from
    // the file's own start.
    source << "#version 300 es\nprecision highp float;\n#define PASS " << pass << "\n#line 1\n"
           << std::ifstream{Content::Locate({.file = &file, .line = 1}, path, extension)}.rdbuf();
    const std::string text = source.str();
    const char* start = text.c_str();

    // Deleting a shader that is attached just marks it, and GL keeps it until the program lets go.
    // One that fails to compile is freed as the exception leaves.
    const GlName shader{glCreateShader(stage), [](GLuint made) { glDeleteShader(made); }};
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw ContentError(fmt::format("{}: {}", file, FirstLineOfLog(shader, glGetShaderInfoLog)));
    glAttachShader(program, shader);
}

} // namespace

GlProgram::GlProgram(std::string_view vertexShader, std::string_view fragmentShader, int pass)
    : name(glCreateProgram(), [](GLuint made) { glDeleteProgram(made); })
{
    Attach(name, GL_VERTEX_SHADER, vertexShader, pass);
    Attach(name, GL_FRAGMENT_SHADER, fragmentShader, pass);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // `name` is already built when this throws, so its destructor still deletes the program.
    if (!linked)
        throw ContentError(
            fmt::format("Shaders/{}.frag: {}", fragmentShader, FirstLineOfLog(name, glGetProgramInfoLog)));
}

GlTexture::GlTexture(GLint filter, GLint wrap)
    : name(Generate(glGenTextures), [](GLuint made) { glDeleteTextures(1, &made); })
{
    // Parameters belong to whichever texture is bound, so binding comes first.
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlTexture::Fill(const Vec2i& newSize, const void* pixels)
{
    // Remembered because GlTarget::Begin compares it to decide whether to allocate again. Null
    // pixels reserve storage without defining its content.
    size = newSize;
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::FillPart(const Vec2i& corner, const Vec2i& extent, const void* pixels)
{
    // Needs storage from an earlier Fill, and the part must lie within it.
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlTarget::GlTarget(bool hasDepth)
    : framebuffer(Generate(glGenFramebuffers), [](GLuint made) { glDeleteFramebuffers(1, &made); }),
      depth(Generate(glGenRenderbuffers), [](GLuint made) { glDeleteRenderbuffers(1, &made); }), hasDepth(hasDepth)
{
}

void GlTarget::Begin(const Vec2i& size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // The binding and viewport are set before this return, since they are needed each time;
    // storage is replaced just when the size changes, which discards the old picture.
    if (size == texture.Size())
        return;

    texture.Fill(size, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    if (hasDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
}

void GlTarget::CopyToWindow(const Vec2i& windowSize) const
{
    // Binding the window sets both the draw and the read side, so the read side must be pointed
    // back at this target afterwards. A window of another size gets the picture stretched without
    // smoothing.
    BeginWindowTarget(windowSize);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, texture.Size().x, texture.Size().y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

GlStream::GlStream(GLsizei stride, std::initializer_list<Attribute> attributes)
    : layout(Generate(glGenVertexArrays), [](GLuint made) { glDeleteVertexArrays(1, &made); }),
      vertices(Generate(glGenBuffers), DeleteBuffer), indices(Generate(glGenBuffers), DeleteBuffer)
{
    // The vertex array has to be bound first, because it records the attributes and the index
    // buffer set below. It does not record the GL_ARRAY_BUFFER binding, so SetVertices binds that
    // itself.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    GLuint location = 0;
    for (const auto& [count, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // Locations count up in the order of the list, so the shaders' inputs must follow it.
        glVertexAttribPointer(location++, count, type, type == GL_UNSIGNED_BYTE, stride,
                              reinterpret_cast<void*>(offset));
    }
}

void GlStream::SetVertices(std::span<const std::byte> bytes) const
{
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), GL_STREAM_DRAW);
}

void GlStream::DrawIndexed(std::span<const std::uint32_t> triangles) const
{
    if (triangles.empty())
        return;
    // Must come before the upload: the index buffer is bound through the vertex array, and another
    // stream's indices would be overwritten otherwise.
    Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, triangles.size_bytes(), triangles.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.size()), GL_UNSIGNED_INT, nullptr);
}

void BeginWindowTarget(const Vec2i& size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}
