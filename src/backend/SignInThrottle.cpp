/*
 * Counts sign-in tries per e-mail address under one mutex, as failures until they are forgiven or
 * expire.
 */
#include "backend/SignInThrottle.h"

namespace {

constexpr int freeTries = 5;
constexpr std::chrono::minutes pauseAfterFailure{1};
constexpr std::chrono::minutes memory{15};

} // namespace

bool SignInThrottle::Admit(const std::string& email, std::chrono::sys_seconds now)
{
    const std::scoped_lock lock{mutex};
    ForgetOldFailures(now);

    Failures& record = failures[email];
    // A sixth try 30 seconds after the fifth is refused. Refusals leave `last` alone, so they do
    // not lengthen the pause.
    if (record.count >= freeTries && now < record.last + pauseAfterFailure)
        return false;
    record = {record.count + 1, now};
    return true;
}

void SignInThrottle::Forgive(const std::string& email)
{
    const std::scoped_lock lock{mutex};
    failures.erase(email);
}

void SignInThrottle::ForgetOldFailures(std::chrono::sys_seconds now)
{
    // Scans the whole map at most once a minute.
    if (now < nextSweep)
        return;
    nextSweep = now + pauseAfterFailure;
    std::erase_if(failures, [&](const auto& entry) { return entry.second.last + memory < now; });
}
