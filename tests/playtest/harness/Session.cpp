/*
 * Runs the game frame by frame without a player. The constructor starts an engine at the title
 * and, if the options ask for a changed save, edits it and starts again. Every start loads from
 * the same data folder, while the counts of frames, seconds and errors carry on across restarts.
 * Waiting, in whatever form, comes down to `Frame`, which also calls the listeners.
 */
#include "harness/Session.h"

#include "app/Folders.h"
#include "app/Game.h"
#include "combat/Character.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/Scenes.h"
#include "harness/Saves.h"
#include "harness/Timing.h"
#include "interface/ActionHud.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Log.h"
#include "world/LevelManager.h"

using namespace std::chrono;

namespace {

// At 60 frames a second this makes 6 frames, run at each start.
constexpr double startUpTime = 0.1; ///< The hub loads the save, and the title once more.
constexpr UtcTime firstDay = sys_days{2025y / June / 1} + 12h;

} // namespace

EngineOptions GameOptions(const SessionOptions& options)
{
    EngineOptions start;
    start.contentFolders = ContentFolders(options.extraContent);
    start.registerComponents = RegisterGameComponents;
    start.version = GAME_VERSION;
    start.seed = options.seed;
    start.screenSize = options.size;
    start.touch = options.touch;
    start.logToTerminal = false;
    return start;
}

Session::Session(const SessionOptions& options) : options(options)
{
    // The folder belongs to the session, not to the engine, so the save outlives a restart.
    if (options.dataFolder.empty())
        temporaryFolder.emplace();
    Start();
    if (options.gear == Gear::Fresh && !options.weapon && !options.language)
        return;

    PrepareSave([&](GameData& data) {
        if (options.gear == Gear::Middling)
            GiveMiddlingGear(data);
        if (options.gear == Gear::Max)
            GiveBestGear(data);
        if (options.weapon)
            GiveWeapon(data, *options.weapon);
        if (options.language)
            ChooseLanguage(data, *options.language);
    });
}

Session::~Session() = default;

void Session::PrepareSave(const std::function<void(GameData&)>& edit)
{
    edit(*Data());
    // Both are written before the restart, which throws this engine away; an edit that is not on
    // disk by then would be lost.
    Data()->SaveGameSettings();
    Data()->SaveGame();
    Restart();
}

void Session::Restart()
{
    Quit();
    Start();
}

void Session::Start()
{
    EngineOptions start = GameOptions(options);
    start.dataFolder = temporaryFolder ? temporaryFolder->path : options.dataFolder;
    // The calendar goes on from the time played so far: a restart after 90 seconds begins at
    // 12:01:30 on the first day.
    start.utcStart = firstDay + duration_cast<Ticks>(duration<double>{elapsed});
    engine = std::make_unique<Engine>(start);
    // Set anew with each engine. An error within a frame bears the number of frames finished
    // before it, so 0 in the very first.
    Log::Get().listener = [this](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error)
            fmt::print(stderr, "frame {}: {}\n", frames, line);
    };
    if (!engine->LoadScene(titleScene))
        throw std::runtime_error("the game's content cannot be read");
    Wait(startUpTime);
}

void Session::Quit()
{
    // Read before the engine goes. The sum so far becomes the base to which `Errors` adds the
    // log's count from then on.
    earlierErrors = Errors();
    // The renderer goes before the engine, as it does when the members are destroyed. The window
    // stays, and `Screen` builds a new renderer on it when one is next needed.
    renderer.reset();
    engine.reset();
}

void Session::Frame(double seconds)
{
    const double spent = Milliseconds([&] { engine->Frame(seconds); });
    if (frameListener)
        frameListener(spent);
    // Both counts move on before the watcher is called, so what it reads already includes this
    // frame.
    ++frames;
    elapsed += seconds;
    if (frameWatcher)
        frameWatcher();
}

void Session::Wait(double seconds)
{
    for (long left = std::lround(seconds * framesPerSecond); left > 0; --left)
        Frame();
}

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and again after the last: 20 seconds allow
    // 1200 frames and 1201 tests. Frames that the condition itself runs are not counted.
    for (long left = std::lround(seconds * framesPerSecond); !condition(); --left) {
        if (left <= 0)
            return false;
        Frame();
    }
    return true;
}

Renderer& Session::Screen()
{
    if (!window)
        window = std::make_unique<Window>(WindowOptions{.size = options.size, .offscreen = true});
    if (!renderer)
        renderer = std::make_unique<Renderer>(*window);
    return *renderer;
}

void Session::Shoot(std::string_view name)
{
    if (options.shotsFolder.empty())
        return;
    std::filesystem::create_directories(options.shotsFolder);
    Screen().Screenshot().SavePng(options.shotsFolder / fmt::format("{}.png", name));
}

void Session::Draw()
{
    Screen().Draw();
    window->Present();
}

int Session::Errors() const
{
    return earlierErrors + Log::Get().FaultCount();
}

Ref<GameData> Session::Data()
{
    return GameSystem::Instance()->GetData();
}

Ref<Character> Session::Hero()
{
    return GameSystem::Instance()->GetPlayerCharacter();
}

Ref<ActionHud> Session::Hud()
{
    return GameSystem::Instance()->GetHud();
}

Ref<LevelManager> Session::Levels()
{
    return GameSystem::Instance()->GetLevelManager();
}
