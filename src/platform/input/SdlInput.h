#pragma once

#include <memory>
#include <vector>

union SDL_Event;

/// Feeds the devices to the engine's `Input`. Make it once SDL's video is up and the engine runs; it starts SDL's
/// gamepad support itself.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Takes any event, and ignores those that are not input.
    void Feed(const SDL_Event& event);

    /// Shows or hides the device's keyboard as the text fields ask. Call it once a frame.
    void Update();

private:
    struct Gamepad;

    void FeedGamepad(const SDL_Event& event);

    std::vector<std::unique_ptr<Gamepad>> gamepads;
    bool typing = false;
};
