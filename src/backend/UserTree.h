#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace SQLite {
class Database;
}

/// The tree as one user may use it, for the length of one transaction: only "users", their identifier, and below.
/// It is stored as its leaves, each a path with a text. Every operation throws a `Refusal` when it says no.
class UserTree {
public:
    using Keys = std::vector<std::string>;

    UserTree(SQLite::Database& database, std::string userId) : database(database), userId(std::move(userId)) {}

    /// A text, an object of children, or null.
    nlohmann::json Read(const Keys& keys);

    /// Replaces whatever is there. A leaf on the way becomes a branch.
    void Write(const Keys& keys, const std::string& value);

    /// For the end of the transaction.
    void CheckSize() const;

private:
    std::string OwnPath(const Keys& keys) const;

    SQLite::Database& database;
    std::string userId;
    size_t bytesRead = 0;
};
