#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

/// Slows the guessing of passwords: after a few failures in a row, an e-mail address gets one try a minute.
class SignInThrottle {
public:
    /// False when the try must be refused. Otherwise it counts as failed until `Forgive`, so that tries made at the
    /// same moment cannot slip through together.
    [[nodiscard]] bool Admit(const std::string& email, std::chrono::sys_seconds now);
    void Forgive(const std::string& email);

private:
    struct Failures {
        int count = 0;
        std::chrono::sys_seconds last;
    };

    void ForgetOldFailures(std::chrono::sys_seconds now);

    std::mutex mutex;
    std::map<std::string, Failures> failures;
    std::chrono::sys_seconds nextSweep;
};
