#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Service.h"

#include <string>

/// What the game knows of the program and the device it runs on.
class Application : public Service<Application> {
public:
    std::string version;
    bool isEditor = false;       ///< Played at a desk with a mouse, not by touch.
    Vec2i screenSize{1280, 720}; ///< In pixels. Screen points count from the lower left corner.
    int targetFrameRate = 60;
    bool quitRequested = false; ///< The loop ends after this frame.

    /// Never less than a pixel each way, so it is safe to divide by.
    static Vec2 ScreenSize() { return glm::max(Get().screenSize, 1); }

    static void Quit() { Get().quitRequested = true; }
};
