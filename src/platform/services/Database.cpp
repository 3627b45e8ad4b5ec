/*
 * Turns places in the tree into operations on the cloud connection, and the JSON that comes back
 * into snapshots. A reference holds plain pointers to the connection and the accounts, which must
 * outlive it, and takes the current user's token anew for each request.
 */
#include "platform/services/Database.h"

#include "platform/services/AccountService.h"
#include "platform/services/CloudConnection.h"

using nlohmann::json;

namespace {

DataSnapshot SnapshotOf(std::string key, const json& node)
{
    DataSnapshot snapshot{std::move(key)};
    if (node.is_structured()) {
        // For arrays the keys are the indices as text, so the first element becomes child "0".
        for (const auto& child : node.items())
            snapshot.children.push_back(SnapshotOf(child.key(), child.value()));
    } else if (!node.is_null()) {
        // Strings lose their quotes; other values keep their JSON form, such as "5" or "true".
        snapshot.value = node.is_string() ? node.get<std::string>() : node.dump();
    }
    return snapshot;
}

} // namespace

const DataSnapshot& DataSnapshot::Child(std::string_view childKey) const
{
    // Static because a reference to it is returned, which lets lookups be chained through missing
    // children.
    static const DataSnapshot nothing;
    const auto child = std::ranges::find(children, childKey, &DataSnapshot::key);
    return child != children.end() ? *child : nothing;
}

DatabaseReference DatabaseReference::Child(std::string key) const
{
    DatabaseReference child = *this;
    child.path.push_back(std::move(key));
    return child;
}

Task<DataSnapshot> DatabaseReference::GetValue() const
{
    const auto read = [key = path.empty() ? "" : path.back()](const json& node) { return SnapshotOf(key, node); };
    return connection->UseTree<DataSnapshot>(Token(), {{"path", path}}, read);
}

Task<> DatabaseReference::SetValue(const std::string& text) const
{
    return connection->UseTree(Token(), {{"path", path}, {"value", text}});
}

std::string DatabaseReference::Token() const
{
    return accounts->CurrentUser() ? accounts->CurrentUser()->token : "";
}
