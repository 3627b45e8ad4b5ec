/*
 * Finds a component's entry by its exact, case-sensitive name, or throws an error placed at the
 * asking node.
 */
#include "platform/content/ComponentRegistry.h"

#include <fmt/core.h>

const ComponentRegistry::Entry& ComponentRegistry::Find(const DataNode& source, std::string_view name) const
{
    const auto found = entries.find(name);
    if (found == entries.end())
        source.Fail(fmt::format("unknown component '{}'", name));
    return found->second;
}
