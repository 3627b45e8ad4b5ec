/*
 * Keeps accounts and sign-in tokens in the store, and answers a refused request by throwing.
 * Creating an account and signing in both check the typed address and password, and end by issuing
 * a token. `Authenticate` later turns that token back into the user's identifier, which is what
 * the changes to an account take. Password hashing stays outside the store's transactions, so they
 * remain short.
 */
#include "backend/AccountBook.h"

#include "backend/Protocol.h"

#include <algorithm>

namespace {

constexpr size_t userIdBytes = 16;
constexpr size_t tokenBytes = 32;
constexpr std::chrono::hours tokenLife{24};
constexpr int tokensPerAccount = 20;

bool IsControl(unsigned char c)
{
    // Taken as unsigned, so that the bytes of UTF-8 letters, from 0x80 up, are not mistaken for
    // control characters.
    return c < ' ' || c == 0x7f;
}

std::int64_t Stamp(AccountBook::Moment moment)
{
    return moment.time_since_epoch().count();
}

bool LooksLikeEmail(std::string_view email)
{
    const size_t at = email.find('@');
    if (at == 0 || at == std::string_view::npos || email.size() > CloudLimit::emailBytes)
        return false;
    // All after the first @. It may hold no second one, and needs a dot that is neither its first
    // nor its last character.
    const std::string_view domain = email.substr(at + 1);
    return domain.find('@') == std::string_view::npos && domain.find('.') != std::string_view::npos &&
           !domain.starts_with('.') && !domain.ends_with('.') &&
           std::ranges::none_of(email, [](char c) { return c == ' ' || IsControl(c); });
}

/// Without the capitals and the blanks around it that a phone's keyboard likes to add.
std::string CanonicalEmail(const std::string& typed)
{
    const size_t first = typed.find_first_not_of(' ');
    if (first == std::string::npos)
        throw Refusals::missingEmail;

    // With two blanks before five characters and one after, the first is at 2 and the last at 6,
    // so 6 + 1 - 2 = 5 are kept.
    std::string email = typed.substr(first, typed.find_last_not_of(' ') + 1 - first);
    if (!LooksLikeEmail(email))
        throw Refusals::invalidEmail;
    // Changes ASCII letters alone. The result is the key for both the account and the throttle, so
    // all spellings in capitals share one of each.
    for (char& c : email)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return email;
}

// The shortest length is not checked here, as it is a rule for new passwords; at sign-in a short
// one is simply wrong.
void CheckPassword(const std::string& password)
{
    if (password.empty())
        throw Refusals::missingPassword;
    if (password.size() > CloudLimit::passwordBytes)
        throw Refusals::tooLarge;
}

// Stores the token's hash and returns the token itself, which cannot be read back later. Call it
// inside a transaction.
std::string IssueToken(SQLite::Database& database, const std::string& userId, AccountBook::Moment now)
{
    std::string token = RandomHex(tokenBytes);
    Query(database, "INSERT INTO tokens VALUES (?, ?, ?)", HashToken(token), userId, Stamp(now + tokenLife)).exec();
    // Drops the account's expired tokens and all but the 20 newest. As the new one is already in,
    // an account with 20 live tokens loses its oldest.
    Query(database,
          "DELETE FROM tokens WHERE account = ?1 AND rowid NOT IN "
          "(SELECT rowid FROM tokens WHERE account = ?1 AND expires > ?2 ORDER BY rowid DESC LIMIT ?3)",
          userId, Stamp(now), tokensPerAccount)
        .exec();
    return token;
}

} // namespace

AccountGrant AccountBook::Create(const std::string& email, const std::string& password, Moment now)
{
    const std::string address = CanonicalEmail(email);
    CheckPassword(password);
    if (password.size() < CloudLimit::shortestPassword)
        throw Refusals::weakPassword;

    const std::string hash = hasher.Hash(password);
    AccountGrant grant{.userId = RandomHex(userIdBytes)};
    // The look-up and the insert share one transaction, so no other can take the address in
    // between.
    store.Transact([&](SQLite::Database& database) {
        if (Query(database, "SELECT 1 FROM accounts WHERE email = ?", address).executeStep())
            throw Refusals::emailInUse;
        Query(database, "INSERT INTO accounts (id, email, password_hash) VALUES (?, ?, ?)", grant.userId, address, hash)
            .exec();
        grant.token = IssueToken(database, grant.userId, now);
    });
    return grant;
}

AccountGrant AccountBook::SignIn(const std::string& email, const std::string& password, Moment now)
{
    const std::string address = CanonicalEmail(email);
    CheckPassword(password);
    // Asked before the store and the hasher, so that a throttled attempt costs neither.
    if (!throttle.Admit(address, now))
        throw Refusals::throttled;

    AccountGrant grant;
    std::string hash;
    store.Transact([&](SQLite::Database& database) {
        auto account = Query(database, "SELECT id, display_name, password_hash FROM accounts WHERE email = ?", address);
        if (account.executeStep()) {
            grant = {account.getColumn(0).getString(), account.getColumn(1).getString()};
            // Stays empty when no account matches, which is how the code below tells.
            hash = account.getColumn(2).getString();
        }
    });

    // An unknown address gets the answer of a wrong password, and takes as long.
    if (hash.empty())
        hasher.Hash(password);
    if (hash.empty() || !hasher.Verify(hash, password))
        throw Refusals::wrongCredentials;

    // Reached with the right password alone, so failed attempts keep counting.
    throttle.Forgive(address);
    store.Transact([&](SQLite::Database& database) { grant.token = IssueToken(database, grant.userId, now); });
    return grant;
}

std::string AccountBook::Authenticate(const std::string& token, Moment now)
{
    const std::string hash = HashToken(token);
    std::string userId;
    store.Transact([&](SQLite::Database& database) {
        // An expired token is refused just like an unknown one, and one that expires at this very
        // second has expired.
        auto owner = Query(database, "SELECT account FROM tokens WHERE hash = ? AND expires > ?", hash, Stamp(now));
        if (!owner.executeStep())
            throw Refusals::invalidToken;
        userId = owner.getColumn(0).getString();
    });
    return userId;
}

void AccountBook::Revoke(const std::string& token)
{
    store.Transact([&](SQLite::Database& database) {
        // A token that is not there deletes nothing and is no error.
        Query(database, "DELETE FROM tokens WHERE hash = ?", HashToken(token)).exec();
    });
}

void AccountBook::SetDisplayName(const std::string& userId, const std::string& displayName)
{
    // Counts bytes, not letters: an accented letter takes two in UTF-8.
    if (displayName.size() > CloudLimit::displayNameBytes)
        throw Refusals::tooLarge;
    if (std::ranges::any_of(displayName, IsControl))
        throw Refusals::malformed;
    store.Transact([&](SQLite::Database& database) {
        Query(database, "UPDATE accounts SET display_name = ? WHERE id = ?", displayName, userId).exec();
    });
}

void AccountBook::Delete(const std::string& userId)
{
    store.Transact(
        [&](SQLite::Database& database) { Query(database, "DELETE FROM accounts WHERE id = ?", userId).exec(); });
}
