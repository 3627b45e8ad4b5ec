#pragma once

#include "platform/Engine.h"
#include "platform/scene/Ref.h"
#include "support/TemporaryFolder.h"

#include <optional>
#include <string_view>

class ActionHud;
class Character;
class GameData;
class LevelManager;
class Renderer;
class Window;

enum class Gear { Fresh, Middling, Max };

struct SessionOptions {
    std::uint64_t seed = 1;
    std::filesystem::path dataFolder;   ///< Empty for a temporary one.
    std::filesystem::path shotsFolder;  ///< Empty for no pictures.
    std::filesystem::path extraContent; ///< Files to lay over the game's own, if any.
    Vec2i size{1280, 720};
    bool touch = false;
    std::optional<int> language;
    std::optional<int> weapon; ///< Its index in the catalogue.
    Gear gear = Gear::Fresh;
};

/// What the engine needs to run the game under those options, but for its data folder and its calendar.
EngineOptions GameOptions(const SessionOptions& options);

/// The real game on the real content, at its title, with a calendar that moves with the frames. It has no window until
/// something is drawn.
class Session {
public:
    static constexpr int framesPerSecond = 60;
    static constexpr double frameSeconds = 1.0 / framesPerSecond;

    const SessionOptions options;
    std::function<void(double milliseconds)> frameListener; ///< Hears how long each frame took to simulate.
    std::function<void()> frameWatcher;                     ///< Looks at each frame once it has run.

    /// Starts from a save that has the gear, weapon and language of the options. Throws when the game cannot start.
    explicit Session(const SessionOptions& options);
    ~Session();

    /// Quits as a player would, and starts again at the title.
    void Restart();
    /// Quits the game, lets `edit` change the save, and starts again at the title.
    void PrepareSave(const std::function<void(GameData&)>& edit);

    void Frame(double seconds = frameSeconds);
    void Wait(double seconds);

    /// Runs frames until the condition holds. False when it still does not after that time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// Saves a picture of the screen as NAME.png, if the options name a folder for it.
    void Shoot(std::string_view name);

    /// Draws the scene, and waits until the drawing is done.
    void Draw();

    long Frames() const { return frames; }
    double Seconds() const { return elapsed; } ///< As a clock beside the player would count them.
    int Errors() const;

    // What the scene holds. All but the data read as none at the title.
    static Ref<GameData> Data();
    static Ref<Character> Hero();
    static Ref<ActionHud> Hud();
    static Ref<LevelManager> Levels();

private:
    void Start();
    void Quit();
    Renderer& Screen();

    std::optional<TemporaryFolder> temporaryFolder;
    std::unique_ptr<Window> window;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Renderer> renderer;
    long frames = 0;
    double elapsed = 0;
    int earlierErrors = 0;
};
