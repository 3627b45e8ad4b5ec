#pragma once

#include "platform/math/Math.h"

#include <epoxy/gl.h>

#include <span>
#include <string>
#include <string_view>

/// Owns one GL object.
class GlName {
public:
    using Delete = void (*)(GLuint);

    GlName(GLuint name, Delete remove) : name(name), remove(remove) {}
    ~GlName() { remove(name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name;
    Delete remove;
};

/// Two files of content/Shaders, linked.
class GlProgram {
public:
    /// Throws a `ContentError` when either is missing or broken.
    GlProgram(std::string_view vertexShader, std::string_view fragmentShader, int pass = 0);

    void Use() const { glUseProgram(name); }
    GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }

private:
    GlName name;
};

/// Four bytes a pixel.
class GlTexture {
public:
    GlTexture(GLint filter, GLint wrap);

    GLuint Name() const { return name; }
    const Vec2i& Size() const { return size; }
    void Bind() const { glBindTexture(GL_TEXTURE_2D, name); }
    void Fill(const Vec2i& newSize, const void* pixels);
    void FillPart(const Vec2i& corner, const Vec2i& extent, const void* pixels);

private:
    GlName name;
    Vec2i size;
};

/// A texture to draw into.
class GlTarget {
public:
    explicit GlTarget(bool hasDepth); ///< A depth buffer comes with a stencil.

    const GlTexture& Texture() const { return texture; }

    /// Directs the drawing here, at that size.
    void Begin(const Vec2i& size);

    void CopyToWindow(const Vec2i& windowSize) const;

private:
    GlName framebuffer;
    GlName depth;
    GlTexture texture{GL_NEAREST, GL_CLAMP_TO_EDGE};
    bool hasDepth;
};

/// Vertices that are replaced every frame, and perhaps indices into them.
class GlStream {
public:
    struct Attribute {
        GLint count;
        GLenum type; ///< Bytes are read as 0 to 1.
        size_t offset;
    };

    GlStream(GLsizei stride, std::initializer_list<Attribute> attributes);

    void Bind() const { glBindVertexArray(layout); }
    void SetVertices(std::span<const std::byte> bytes) const;
    void DrawIndexed(std::span<const std::uint32_t> triangles) const;

private:
    GlName layout;
    GlName vertices;
    GlName indices;
};

void BeginWindowTarget(const Vec2i& size);
