#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <mutex>

/// The service's database file, shared by all threads.
class CloudStore {
public:
    /// Creates the file when it is missing. Throws when it cannot be used.
    explicit CloudStore(const std::filesystem::path& file);

    /// Runs `work` alone and in one transaction. On return its changes are on the disk; if it throws there are none.
    template <class Work>
    void Transact(Work&& work)
    {
        const std::scoped_lock lock{mutex};
        SQLite::Transaction transaction{database, SQLite::TransactionBehavior::IMMEDIATE};
        work(database);
        transaction.commit();
    }

private:
    std::mutex mutex;
    SQLite::Database database;
};

/// A statement with its parameters bound.
template <class... Parameters>
SQLite::Statement Query(SQLite::Database& database, const char* sql, const Parameters&... parameters)
{
    SQLite::Statement statement{database, sql};
    int index = 0;
    (statement.bind(++index, parameters), ...);
    return statement;
}
