/*
 * Looks up fields and checks kinds in parsed content, turning a wrong kind into a ContentError
 * that starts with the node's file, line and field.
 */
#include "platform/content/DataNode.h"

#include <fmt/core.h>

#include <algorithm>

const DataNode* DataNode::Find(std::string_view name) const
{
    const auto found = std::ranges::find(items, name, &DataNode::key);
    // The entries of a list carry the key of the list's field, so without the kind check a search
    // could match one.
    return IsMap() && found != items.end() ? &*found : nullptr;
}

std::string_view DataNode::Scalar() const
{
    if (!IsScalar())
        Fail("expected a single value");
    return text;
}

const std::vector<DataNode>& DataNode::List() const
{
    if (!IsList() && !IsNone())
        Fail("expected a list");
    return items;
}

const std::vector<DataNode>& DataNode::Map() const
{
    if (!IsMap() && !IsNone())
        Fail("expected a map of fields");
    return items;
}

std::string DataNode::Where() const
{
    const std::string place = fmt::format("{}:{}", file ? *file : "?", line);
    return key.empty() ? place : fmt::format("{}: {}", place, key);
}

void DataNode::Fail(std::string_view problem) const
{
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}
