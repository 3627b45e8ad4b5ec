#include "platform/render/Window.h"

#include "platform/render/XErrors.h"
#include "platform/ui/Surface.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/core.h>

#include <fstream>

namespace {

constexpr Vec2i smallestSize{320, 180};
constexpr int adaptiveSync = -1; ///< Waits for the display, unless the frame is late already.

void StartVideo(bool offscreen)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return;

    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Nobody reads the quit event that they would send.
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot be there, and its library complains on the terminal when SDL tries it.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }

    SurviveXErrors();
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (offscreen && !started)
        throw std::runtime_error(fmt::format("cannot draw offscreen: {}", SDL_GetError()));

    // With no display SDL quietly falls back on a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "dummy";
    if (!offscreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev"))
        throw NoDisplayError("there is no display to open a window on");
}

void AskForContext()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The world has a target of its own.
}

/// Whether the kernel knows a device that types letters. Power and volume buttons count as keyboards too, but lack
/// LEDs.
bool HasKeyboard()
{
    std::ifstream devices{"/proc/bus/input/devices"};
    for (std::string line; std::getline(devices, line);)
        if (line.starts_with("H:") && line.find("kbd") != line.npos && line.find("leds") != line.npos)
            return true;
    return false;
}

} // namespace

bool IsTouchOnlyDisplay()
{
    StartVideo(false);
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT)
            return !HasKeyboard();
    return false;
}

struct Window::Device {
    ~Device()
    {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(const WindowOptions& options) : device(std::make_unique<Device>()), offscreen(options.offscreen)
{
    StartVideo(offscreen);
    AskForContext();

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    device->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.x, options.size.y, flags);
    device->context = device->window ? SDL_GL_CreateContext(device->window) : nullptr;
    if (!device->context)
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));

    if (offscreen)
        return;
    SDL_SetWindowMinimumSize(device->window, smallestSize.x, smallestSize.y);
    if (SDL_GL_SetSwapInterval(adaptiveSync) != 0)
        SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

Vec2i Window::Size() const
{
    Vec2i size;
    SDL_GL_GetDrawableSize(device->window, &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::IsMinimized() const
{
    return (SDL_GetWindowFlags(device->window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::SetIcon(const Bitmap& icon)
{
    SDL_SetWindowIcon(device->window, AsSurface(icon).get());
}

void Window::Present()
{
    if (offscreen)
        glFinish();
    else
        SDL_GL_SwapWindow(device->window);
}
