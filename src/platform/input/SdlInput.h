#pragma once

#include <memory>
#include <vector>

union SDL_Event;

/// What the system has asked of the game since the last poll.
struct WindowRequests {
    bool quit = false;
    bool background = false; ///< The game has lost the focus or the screen, and may be ended without notice.
};

/// Feeds the devices to the engine's `Input`. Make it once SDL's video is up and the engine runs; it starts SDL's
/// gamepad support itself.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Feeds the events that are waiting, and shows or hides the device's keyboard as the text fields ask. Call it
    /// before each frame.
    WindowRequests Poll();

    /// One event, as `Poll` takes it from the queue.
    void Feed(const SDL_Event& event);

private:
    struct Gamepad;

    void FeedGamepad(const SDL_Event& event);

    std::vector<std::unique_ptr<Gamepad>> gamepads;
    bool typing = false;
};
