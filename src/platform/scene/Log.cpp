/*
 * Formats each line once, then hands it to the spdlog sinks and last to the listener. The listener
 * gets every level, whatever the sinks leave out.
 */
#include "platform/scene/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace {

constexpr size_t maxFileBytes = size_t{1024} * 1024;
constexpr size_t olderFilesKept = 1;

spdlog::level::level_enum ToSpdlog(LogLevel level)
{
    // Indexed by the value of LogLevel, so the order must match that enum: Fault is 3 and gives
    // critical.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                    spdlog::level::critical};
    return levels[static_cast<int>(level)];
}

} // namespace

Log::Log(const std::filesystem::path& file, bool toTerminal) : logger(std::make_unique<spdlog::logger>("game"))
{
    if (toTerminal) {
        auto terminal = std::make_shared<spdlog::sinks::stderr_sink_st>();
        terminal->set_level(spdlog::level::warn);
        terminal->set_pattern("%l: %v");
        logger->sinks().push_back(std::move(terminal));
    }
    // Lines below a warning may wait in the buffer until a graver one flushes them.
    logger->flush_on(spdlog::level::warn);

    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, maxFileBytes, olderFilesKept);
        sink->set_pattern("%Y-%m-%d %T.%e %l: %v");
        logger->sinks().push_back(std::move(sink));
    } catch (const spdlog::spdlog_ex& error) {
        // The file sink was not added, so this reaches the terminal alone, if there is one.
        logger->warn("Playing on without a log file: {}", error.what());
    }
}

Log::~Log() = default;

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args)
{
    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), format, args);
    const std::string_view line{buffer.data(), buffer.size()};

    if (level == LogLevel::Fault)
        ++faultCount;
    // Passed as finished text, not as a format, so braces in it stay as they are.
    logger->log(ToSpdlog(level), line);
    if (listener)
        listener(level, line);
}
