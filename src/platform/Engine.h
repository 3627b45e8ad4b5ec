#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Time.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ComponentRegistry;

struct EngineOptions {
    std::filesystem::path dataFolder;
    std::vector<std::filesystem::path> contentFolders;
    std::function<void(ComponentRegistry&)> registerComponents; ///< Adds the game's components to the platform's.
    std::string version;
    std::uint64_t seed = 0;
    std::optional<UtcTime> utcStart; ///< Runs the calendar from here with the frames, apart from the wall clock.
    Vec2i screenSize{1280, 720};
    bool touch = false;
    bool logToTerminal = true;
    bool useKeyring = false;                        ///< Otherwise secrets stay in memory.
    bool keepFieldSources = false;                  ///< Keeps where templates wrote each field, for the content check.
    std::string cloudUrl;                           ///< Empty for the service inside the game.
    std::chrono::milliseconds cloudTimeout{15'000}; ///< On the wall clock, as the network knows no frames.
};

/// Owns the scene, the clocks, the random generator and the services, and runs them frame by frame. It needs no
/// window: input is fed to it, and a renderer may draw its scene between frames. Destroying it quits the game.
class Engine {
public:
    /// Throws, with a message for the player, when the game cannot start.
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Replaces the scene at once by that entry of "scenes" in the settings. False when it cannot be read.
    bool LoadScene(int index);

    void Frame(double realSeconds);

private:
    struct Services;

    std::unique_ptr<Services> services;
};
