/*
 * Reads the command line, picks one scenario from a table and plays it with the session options.
 * The table drives both the subcommands and the choice after parsing, so a new scenario needs only
 * a row and its function. The report goes to stdout as JSON and errors go to stderr, while the
 * exit code tells whether it passed.
 */
#include "Scenarios.h"

#include <CLI/CLI.hpp>

#include <map>

namespace {

struct Scenario {
    const char* name;
    const char* description;
    Report (*play)(const SessionOptions& options, int count);
    const char* counted = nullptr; ///< What --count means to it, if anything.
    int defaultCount = 1;
    /// It starts from a fresh save, as it buys, upgrades and equips what such a save holds on its way.
    bool fromFresh = false;
};

// A row may leave off its tail: `run` gets a count of 1 that way. The tours spell out the empty
// meaning and the 1 only to reach the last field.
const Scenario scenarios[] = {
    {"content", "Load every file and check the rules that content must keep", CheckContent},
    {"tour", "Visit, check and picture every screen, weapon, circle and boss", TourEverything, nullptr, 1, true},
    {"screens", "Take the tour without its long fights", TourScreens, nullptr, 1, true},
    {"run", "Let the autopilot play from the title to a run's summary", PlayRuns, "Runs to play"},
    {"levels", "Build levels and walk through each", CheckLevels, "Levels to build", 300},
    {"monkey", "Play at random, and see that the base can always be reached", PlayAtRandom, "Frames to play", 100'000},
};

const std::map<std::string, Gear> gearNames{{"fresh", Gear::Fresh}, {"mid", Gear::Middling}, {"max", Gear::Max}};

// The app keeps references to the fields of `options` and fills them while parsing, so the struct
// must stay in place until then.
void DeclareOptions(CLI::App& app, SessionOptions& options)
{
    const auto setSize = [&](const std::array<int, 2>& size) { options.size = {size[0], size[1]}; };
    // The check on `--gear` lets only keys of the map through, so `at` finds its entry.
    const auto setGear = [&](const std::string& gear) { options.gear = gearNames.at(gear); };

    app.add_option("--seed", options.seed, "Seed the game and the player")->option_text("N");
    app.add_option("--data-dir", options.dataFolder, "Keep the save and the log here")->option_text("DIR");
    app.add_option("--content", options.extraContent, "Lay the files of this folder over the game's content")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    app.add_option("--shots", options.shotsFolder, "Save pictures here")->option_text("DIR");
    app.add_option_function<std::array<int, 2>>("--size", setSize, "Play on a screen of this size")
        ->delimiter('x')
        ->check(CLI::PositiveNumber)
        ->option_text("WxH");
    app.add_flag("--touch", options.touch, "Play with fingers");
    app.add_option("--language", options.language, "Start from a save in this language")->option_text("N");
    app.add_option("--weapon", options.weapon, "Start from a save with this weapon in hand")->option_text("INDEX");
    app.add_option_function<std::string>("--gear", setGear, "Start from a save with this gear")
        ->check(CLI::IsMember(gearNames))
        ->option_text("fresh|mid|max");
}

// A scenario that did not pass still has its report printed before the failing exit code. One that
// throws leaves only its message on stderr.
int Play(const Scenario& scenario, const SessionOptions& options, int count)
{
    try {
        const Report report = scenario.play(options, count);
        fmt::print("{}\n", report.Json());
        return report.passed ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Plays Cinderwake through its input, and prints what happened as JSON.", "playtest"};
    // Exactly one scenario must be named. Falling through lets the shared options stand after its
    // name too, and has to be set before the subcommands are added, as they inherit it.
    app.require_subcommand(1)->fallthrough();

    SessionOptions options;
    // One variable serves all the subcommands, as only one can be chosen. Left empty, it yields to
    // the scenario's own default, such as 300 for `levels`.
    std::optional<int> count;
    DeclareOptions(app, options);
    for (const Scenario& scenario : scenarios) {
        CLI::App* command = app.add_subcommand(scenario.name, scenario.description);
        // A scenario without a meaning for the count does not get the option, so the parser
        // refuses it there.
        if (scenario.counted)
            command->add_option("--count", count, scenario.counted)->check(CLI::PositiveNumber)->option_text("N");
    }
    CLI11_PARSE(app, argc, argv);

    // The search is bound to find one: the parse has already returned for help, or for a missing
    // or unknown scenario.
    const Scenario& chosen =
        *std::ranges::find_if(scenarios, [&](const Scenario& scenario) { return app.got_subcommand(scenario.name); });
    // The language may still be chosen, and so may `--gear fresh`, which changes nothing. The code
    // 2 tells a wrong call from a scenario that failed.
    if (chosen.fromFresh && (options.gear != Gear::Fresh || options.weapon)) {
        fmt::print(stderr,
                   "playtest: the tour starts from a fresh save, as it buys, upgrades and equips what such a save "
                   "holds; leave out --gear and --weapon\n");
        return 2;
    }
    return Play(chosen, options, count.value_or(chosen.defaultCount));
}
