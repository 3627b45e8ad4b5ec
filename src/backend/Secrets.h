#pragma once

#include <condition_variable>
#include <mutex>
#include <string>

/// Hashes passwords with Argon2id. Each hash fills a large block of memory, so only a few run at once and further
/// callers wait their turn.
class PasswordHasher {
public:
    PasswordHasher();

    /// The result carries its own salt and costs.
    std::string Hash(const std::string& password);
    bool Verify(const std::string& hash, const std::string& password);

private:
    class Turn;

    std::mutex mutex;
    std::condition_variable turnEnded;
    int freeTurns = 4;
};

/// That many unpredictable bytes, as hex digits.
std::string RandomHex(size_t bytes);

/// The form in which a token is stored. Tokens are random, so a fast hash is enough.
std::string HashToken(const std::string& token);
