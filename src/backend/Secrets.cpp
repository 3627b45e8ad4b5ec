/*
 * Hashes and checks passwords, makes random tokens and hashes them for storage, all through
 * libsodium. Password work first takes one of a fixed number of turns, which bounds the memory in
 * use at once.
 */
#include "backend/Secrets.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace {

constexpr unsigned argonPasses = 2;
// With four turns, hashing fills at most 76 MiB at a time.
constexpr size_t argonBytes = 19 * 1024 * 1024;

std::string ToHex(std::span<const unsigned char> bytes)
{
    std::string hex(bytes.size() * 2, '\0');
    // The function also writes a closing zero, hence the extra one: two bytes give four digits and
    // need room for five. The string already owns that last place.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

} // namespace

class PasswordHasher::Turn {
public:
    explicit Turn(PasswordHasher& hasher) : hasher(hasher)
    {
        std::unique_lock lock{hasher.mutex};
        // The mutex guards only the count and is free again while the hash is computed.
        hasher.turnEnded.wait(lock, [&] { return hasher.freeTurns > 0; });
        --hasher.freeTurns;
    }

    ~Turn()
    {
        const std::scoped_lock lock{hasher.mutex};
        ++hasher.freeTurns;
        hasher.turnEnded.notify_one();
    }

private:
    PasswordHasher& hasher;
};

PasswordHasher::PasswordHasher()
{
    // A repeated start returns 1, which is fine.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

std::string PasswordHasher::Hash(const std::string& password)
{
    const Turn turn{*this};
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(), argonPasses, argonBytes) != 0)
        throw std::runtime_error("no memory to hash a password");
    return hash.data();
}

bool PasswordHasher::Verify(const std::string& hash, const std::string& password)
{
    const Turn turn{*this};
    // The costs are read from the stored hash, so older hashes still verify after the constants
    // change.
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string RandomHex(size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return ToHex(random);
}

std::string HashToken(const std::string& token)
{
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    // Without a key or salt, equal tokens give equal hashes, so a token can be found by its hash.
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return ToHex(hash);
}
