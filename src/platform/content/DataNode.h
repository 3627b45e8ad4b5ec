#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// One value of a content file, which knows where it was written. Its texts belong to the `Content` that read it.
struct DataNode {
    enum class Kind : std::uint8_t { None, Scalar, List, Map };

    std::string_view key;  ///< The field that holds it; for an entry of a list, the list's field.
    std::string_view text; ///< Of a scalar.
    std::vector<DataNode> items;
    const std::string* file = nullptr;
    int line = 0;
    Kind kind = Kind::None;
    bool quoted = false;

    bool IsNone() const { return kind == Kind::None; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// The entry of a map with that key, or null.
    const DataNode* Find(std::string_view name) const;

    // Each of these fails unless the node is of that kind. None counts as an empty list or map.
    std::string_view Scalar() const;
    const std::vector<DataNode>& List() const;
    const std::vector<DataNode>& Map() const;

    /// File, line and field, as the start of a message.
    std::string Where() const;

    /// Throws a `ContentError` that points here.
    [[noreturn]] void Fail(std::string_view problem) const;
};

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
