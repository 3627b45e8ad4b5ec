/*
 * Opens the service's SQLite database, creating the file first if it is missing, and runs the
 * schema at each start, which leaves existing tables as they are.
 */
#include "backend/CloudStore.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int busyMilliseconds = 5000;

// With a write-ahead log, FULL is what syncs each commit to the disk. SQLite enforces foreign keys
// per connection, and deleting an account relies on them to remove its tokens and leaves.
constexpr const char* schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;

    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY,
        email TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        display_name TEXT NOT NULL DEFAULT '');

    CREATE TABLE IF NOT EXISTS tokens (
        hash TEXT PRIMARY KEY,
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        expires INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens (account);

    CREATE TABLE IF NOT EXISTS leaves (
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        path TEXT NOT NULL,
        value TEXT NOT NULL,
        PRIMARY KEY (account, path)) WITHOUT ROWID;
)";

/// SQLite would let everyone read a new file. It gives its journals the permissions that it finds.
std::string CreateForOwnerOnly(const std::filesystem::path& file)
{
    // O_EXCL leaves an existing file untouched. Failures are ignored here, because opening the
    // database next reports a file that cannot be used.
    const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0)
        close(descriptor);
    return file;
}

} // namespace

CloudStore::CloudStore(const std::filesystem::path& file)
    : database(CreateForOwnerOnly(file), SQLite::OPEN_READWRITE, busyMilliseconds)
{
    database.exec(schema);
}
