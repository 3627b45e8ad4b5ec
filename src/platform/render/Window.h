#pragma once

#include "platform/math/Math.h"

#include <memory>
#include <stdexcept>
#include <string>

struct Bitmap;

struct WindowOptions {
    std::string title;
    Vec2i size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false; ///< Drawn into memory, with no need of a display.
};

class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether there is a touch screen, and no keyboard beside it. It can be asked before the window is open, and throws
/// when there is no display.
bool IsTouchOnlyDisplay();

/// The window and its OpenGL ES 3.0 context. There is one at a time.
class Window {
public:
    /// Throws, with a message for the player, when there is no display or no GL.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// In pixels, of which a dense screen has more than the size that was asked for.
    Vec2i Size() const;

    bool IsMinimized() const;

    void SetIcon(const Bitmap& icon);

    /// Shows what has been drawn. Offscreen, it waits until the drawing is done.
    void Present();

private:
    struct Device;

    std::unique_ptr<Device> device;
    bool offscreen;
};
