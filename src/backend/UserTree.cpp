#include "backend/UserTree.h"

#include "backend/CloudStore.h"
#include "backend/Protocol.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

/// Ends every key of a stored path, so that a path is a prefix of exactly the paths below it.
constexpr char separator = '/';

/// Keys before the user's own part of a path.
constexpr size_t ownerKeys = 2;

bool IsValidKey(const std::string& key)
{
    const auto isAllowed = [](unsigned char c) { return c >= ' ' && c != 0x7f && c != separator && c != '.'; };
    return !key.empty() && key.size() <= CloudLimit::keyBytes && std::ranges::all_of(key, isAllowed);
}

/// The first text that sorts after every path that starts with this one.
std::string EndOfBranch(std::string path)
{
    ++path.back();
    return path;
}

nlohmann::json& Descend(nlohmann::json& top, std::string_view path)
{
    nlohmann::json* node = &top;
    while (!path.empty()) {
        const size_t end = path.find(separator);
        node = &(*node)[std::string{path.substr(0, end)}];
        path.remove_prefix(end + 1);
    }
    return *node;
}

} // namespace

nlohmann::json UserTree::Read(const Keys& keys)
{
    const std::string path = OwnPath(keys);
    auto leaves = Query(database, "SELECT path, value FROM leaves WHERE account = ? AND path >= ? AND path < ?", userId,
                        path, EndOfBranch(path));

    nlohmann::json result;
    while (leaves.executeStep()) {
        const std::string leafPath = leaves.getColumn(0).getString();
        const std::string value = leaves.getColumn(1).getString();
        bytesRead += leafPath.size() + value.size();
        if (bytesRead > CloudLimit::readBytes)
            throw Refusals::tooLarge;
        Descend(result, std::string_view{leafPath}.substr(path.size())) = value;
    }
    return result;
}

void UserTree::Write(const Keys& keys, const std::string& value)
{
    const std::string path = OwnPath(keys);
    if (value.size() > CloudLimit::valueBytes)
        throw Refusals::tooLarge;

    Query(database, "DELETE FROM leaves WHERE account = ? AND path >= ? AND path < ?", userId, path, EndOfBranch(path))
        .exec();
    auto removeLeaf = Query(database, "DELETE FROM leaves WHERE account = ? AND path = ?", userId);
    for (size_t end = 0; end + 1 < path.size(); end = path.find(separator, end + 1)) {
        removeLeaf.bind(2, path.substr(0, end + 1));
        removeLeaf.exec();
        removeLeaf.reset();
    }
    Query(database, "INSERT INTO leaves VALUES (?, ?, ?)", userId, path, value).exec();
}

void UserTree::CheckSize() const
{
    auto size = Query(database,
                      "SELECT total(length(CAST(path AS BLOB)) + length(CAST(value AS BLOB))) "
                      "FROM leaves WHERE account = ?",
                      userId);
    if (size.executeStep() && size.getColumn(0).getDouble() > CloudLimit::userBytes)
        throw Refusals::tooLarge;
}

/// The stored path starts below the user's node. Rows are found by the token's user, never by what the caller names.
std::string UserTree::OwnPath(const Keys& keys) const
{
    if (keys.size() > CloudLimit::depth || !std::ranges::all_of(keys, IsValidKey))
        throw Refusals::invalidPath;
    if (keys.size() < ownerKeys || keys[0] != "users" || keys[1] != userId)
        throw Refusals::forbidden;

    std::string path{separator};
    for (size_t i = ownerKeys; i < keys.size(); ++i)
        path += keys[i] + separator;
    return path;
}
