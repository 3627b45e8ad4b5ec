#pragma once

#include "platform/ui/Bitmap.h"

#include <memory>

class Window;

/// Draws the running engine's scene and never changes it. It must not outlive its window.
class Renderer {
public:
    /// Throws when the shaders cannot be read. An engine must be running.
    explicit Renderer(const Window& window);
    ~Renderer();

    /// Draws one frame of `Application::screenSize`, for the window to present.
    void Draw();

    /// Draws one frame and reads it back.
    Bitmap Screenshot();

    /// Of the world, in the last frame that showed it.
    size_t TriangleCount() const;

private:
    struct Passes;

    std::unique_ptr<Passes> passes;
};
