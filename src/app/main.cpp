/*
 * Starts the game from its command line and turns the way it ends into an exit code. The arguments
 * become engine options, with which the engine loads the title scene on a second thread while the
 * main thread opens the window. Once both are there, the first picture is drawn, the slower
 * devices follow and the game loop takes over. Errors travel as exceptions up to `main`, also
 * those from the second thread.
 */
#include "app/Folders.h"
#include "app/Game.h"
#include "app/GameLoop.h"
#include "backend/Address.h"
#include "core/Scenes.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Application.h"
#include "platform/ui/Bitmap.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <future>
#include <random>
#include <sstream>

namespace {

// The values are the process's exit codes, from 0 for success to 3 for a missing display.
enum ExitCode { Success, Failure, WrongOption, NoDisplay };

constexpr int startUpFrames = 2; ///< The hub loads the save, and the title once more.
constexpr int smallestSide = 180;
constexpr int largestSide = 8192;

struct Arguments {
    std::string dataFolder;
    std::string contentFolder;
    // Differs from run to run unless --seed replaces it.
    std::uint64_t seed = std::random_device{}();
    Vec2i size{1280, 720};
    bool fullscreen = false;
    bool touch = false;
    std::string cloudUrl;
};

Vec2i ParseSize(const std::string& text)
{
    Vec2i size;
    char cross = 0;
    std::istringstream input{text};
    input >> size.x >> cross >> size.y;
    // Reading must stop exactly at the end of the text: "1280x720" does, while "1280x720p" leaves
    // a letter over and is refused. A size within the limits is unchanged by the clamp; 100x720
    // would become 180x720, differs from what was typed, and is refused too.
    if (!input || !input.eof() || cross != 'x' || size != glm::clamp(size, smallestSide, largestSide))
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, with sides from {} to {}", smallestSide, largestSide));
    return size;
}

/// What is wrong with the address; empty when nothing is.
std::string CheckCloudUrl(const std::string& url)
{
    return ServerUrl::Parse(url) ? "" : "expected https://HOST or https://HOST:PORT";
}

void Declare(CLI::App& app, Arguments& arguments)
{
    app.add_option("--data-dir", arguments.dataFolder, "Keep the save and the log here")->option_text("DIR");
    app.add_option("--content", arguments.contentFolder, "Lay the files of this folder over the game's content")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    app.add_option("--seed", arguments.seed, "Seed the random numbers")->option_text("N");
    // Runs while the command line is parsed, so a bad size reaches `main` as a parse error, like
    // any other wrong option.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { arguments.size = ParseSize(text); }, "Open a window of this size")
        ->option_text("WxH");
    app.add_flag("--fullscreen", arguments.fullscreen, "Fill the screen");
    app.add_flag("--touch", arguments.touch, "Show the touch controls; the mouse acts as a finger");
    app.add_option("--cloud", arguments.cloudUrl, "Use the cloud server at this address")
        ->check(CheckCloudUrl)
        ->option_text("URL");
    app.set_version_flag("--version", "Cinderwake " GAME_VERSION);
}

EngineOptions OptionsFrom(const Arguments& arguments)
{
    EngineOptions options;
    // The default is looked up when no folder was named, so a player without a home can still
    // start with --data-dir.
    options.dataFolder =
        arguments.dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path{arguments.dataFolder};
    options.contentFolders = ContentFolders(arguments.contentFolder);
    options.registerComponents = RegisterGameComponents;
    options.version = GAME_VERSION;
    options.seed = arguments.seed;
    options.screenSize = arguments.size;
    options.touch = IsTouchOnlyDisplay() || arguments.touch;
    options.useKeyring = true;
    options.cloudUrl = arguments.cloudUrl;
    return options;
}

std::unique_ptr<Engine> StartAtTitle(const EngineOptions& options)
{
    auto engine = std::make_unique<Engine>(options);
    if (!engine->LoadScene(titleScene))
        throw std::runtime_error("the game's content cannot be read");
    // No time passes in these frames; they just let the scenes do their loading.
    for (int frame = 0; frame < startUpFrames; ++frame)
        engine->Frame(0);
    return engine;
}

void Play(const Arguments& arguments)
{
    // The graphics driver takes longer to load than all the rest, which is done meanwhile.
    auto starting = std::async(std::launch::async, StartAtTitle, OptionsFrom(arguments));
    // If this throws, the future's destructor still waits for the engine's start to finish before
    // the error leaves `Play`. The options were made on this thread, before the other one began.
    Window window{{.title = "Cinderwake", .size = arguments.size, .fullscreen = arguments.fullscreen}};
    // Throws here whatever `StartAtTitle` threw over there.
    const std::unique_ptr<Engine> engine = starting.get();

    // The sound card, the icon and the search for gamepads wait for the first picture.
    Application::Get().screenSize = window.Size();
    // Declared last, so it is destroyed first, before the engine and the window it draws to.
    Renderer renderer{window};
    renderer.Draw();
    window.Present();
    Audio::Get().OpenSoundCard();
    window.SetIcon(Bitmap::Load(Content::Locate(Content::Document("settings"), "Art/app_icon", ".svg")));
    RunGameLoop(*engine, window, renderer);
}

int Report(const std::exception& error, ExitCode code)
{
    fmt::print(stderr, "cinderwake: {}\n", error.what());
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    // Stands outside the `try` because a handler below still needs it.
    CLI::App app{"Cinderwake, an action role-playing game.", "cinderwake"};
    try {
        Arguments arguments;
        Declare(app, arguments);
        app.parse(argc, argv);
        Play(arguments);
        return Success;
    } catch (const CLI::Success& request) {
        // --help and --version arrive here. CLI11 derives this type from `ParseError`, so it has
        // to be caught before it, or they would count as wrong options.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        return Report(error, WrongOption);
    } catch (const NoDisplayError& error) {
        // Also an `std::exception`, and so caught before the general case to keep its own exit
        // code.
        return Report(error, NoDisplay);
    } catch (const std::exception& error) {
        return Report(error, Failure);
    }
}
