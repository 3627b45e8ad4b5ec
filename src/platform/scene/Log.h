#pragma once

#include "platform/scene/Service.h"

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace spdlog {
class logger;
}

enum class LogLevel {
    Info,
    Warning,
    Error,
    Fault, ///< Something that sound code and content never cause: a none reference in use, a broken file.
};

/// Writes to a file of bounded size. Warnings and worse also reach the terminal. For the main thread only.
class Log : public Service<Log> {
public:
    std::function<void(LogLevel, std::string_view)> listener; ///< Hears every line.

    Log(const std::filesystem::path& file, bool toTerminal);
    ~Log();

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Get().Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Get().Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Get().Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Fault(fmt::format_string<Args...> format, Args&&... args)
    {
        Get().Write(LogLevel::Fault, format, fmt::make_format_args(args...));
    }

    int FaultCount() const { return faultCount; }

private:
    void Write(LogLevel level, fmt::string_view format, fmt::format_args args);

    std::unique_ptr<spdlog::logger> logger;
    int faultCount = 0;
};
