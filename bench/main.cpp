/*
 * Runs the benchmark that the subcommand names and prints its report as JSON, with the peak memory
 * added. The exit code is a failure when the report has not passed or an exception ends the run.
 */
#include "Benchmarks.h"

#include <CLI/CLI.hpp>
#include <sys/resource.h>

namespace {

double PeakMebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in KiB: 204800 becomes 200.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Times Cinderwake on its real content, and prints the figures as JSON.", "bench"};
    app.require_subcommand(1);
    int botCount = 0;
    CLI::App* crowd = app.add_subcommand("crowd", "Simulate a brawl of N bots, without drawing");
    crowd->add_option("N", botCount, "How many bots")->required()->check(CLI::PositiveNumber);
    app.add_subcommand("fight", "Play and draw the heaviest room at 1280x720");
    CLI11_PARSE(app, argc, argv);

    try {
        // One subcommand is required, so if it is not the crowd it is the fight. The peak is read
        // after the benchmark has returned, and so covers it.
        Report report = crowd->parsed() ? MeasureCrowd(botCount) : MeasureFight();
        fmt::print("{}\n", report.Add("peak_mib", PeakMebibytes()).Json());
        return report.passed ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
