#pragma once

#include "platform/services/Task.h"

#include <vector>

class AccountService;
class CloudConnection;

/// What a place in the tree held when it was read: a text, children, or nothing.
struct DataSnapshot {
    std::string key;
    std::optional<std::string> value;
    std::vector<DataSnapshot> children;

    bool Exists() const { return value || !children.empty(); }

    /// A snapshot of nothing when there is no such child.
    const DataSnapshot& Child(std::string_view childKey) const;
};

/// A place in the cloud's JSON tree, reached as the current user. Requests are carried out in the order in which they
/// are made, so a read sees the writes before it. Those of one frame travel together, and succeed or fail together.
class DatabaseReference {
public:
    /// The root.
    DatabaseReference(CloudConnection& connection, const AccountService& accounts)
        : connection(&connection), accounts(&accounts)
    {
    }

    DatabaseReference Child(std::string key) const;
    Task<DataSnapshot> GetValue() const;
    Task<> SetValue(const std::string& text) const;

private:
    std::string Token() const;

    CloudConnection* connection;
    const AccountService* accounts;
    std::vector<std::string> path;
};
