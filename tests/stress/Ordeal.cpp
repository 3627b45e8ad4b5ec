/*
 * Plays in a child process through a GoogleTest death test, while a timer signal checks processor
 * time and memory. The exit status tells the parent the outcome.
 */
#include "stress/Ordeal.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>

namespace {

constexpr long mostProcessorSeconds = 10 * SLOWDOWN; // Unlike the wall clock, they do not depend on the machine's load.
constexpr long mostKibibytes = 1536 * 1024;
constexpr timeval watchInterval{.tv_usec = 20'000};

// Runs inside a signal handler, hence the bare write: buffered output could deadlock there.
[[noreturn]] void Abort(std::string_view reason)
{
    std::ignore = write(STDERR_FILENO, reason.data(), reason.size());
    std::abort();
}

void Watch(int)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (usage.ru_utime.tv_sec > mostProcessorSeconds)
        Abort("the game hangs\n");
    if (usage.ru_maxrss > mostKibibytes)
        Abort("the game takes too much memory\n");
}

[[noreturn]] void PlayUnderWatch(const std::function<bool()>& play)
{
    std::signal(SIGVTALRM, Watch);
    const itimerval timer{watchInterval, watchInterval};
    setitimer(ITIMER_VIRTUAL, &timer, nullptr);
    // _exit skips static destructors, so shutting down cannot alter the verdict.
    _exit(play() ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace

void ExpectToSurvive(const std::function<bool()>& play)
{
    EXPECT_EXIT(PlayUnderWatch(play), testing::ExitedWithCode(EXIT_SUCCESS), "");
}
