#pragma once

#include "platform/scene/Ref.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

/// Names the members that data may set. The one list drives loading, checking and copying; members left out of it are
/// state, and start from their defaults in every copy.
#define DATA_FIELDS(...) \
    template <class Visitor> \
    void VisitFields(Visitor&& visit) \
    { \
        visit(#__VA_ARGS__, __VA_ARGS__); \
    }

template <class T>
concept HasDataFields = requires(T& value)
{
    value.VisitFields([](const char*, auto&...) {});
};

/// A map in the data, kept in the order of the file.
template <class T>
using NamedList = std::vector<std::pair<std::string, T>>;

template <class T>
concept ListField = std::same_as<T, std::vector<typename T::value_type>> ||
    std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

/// Points the references in a freshly copied field at the copies of their targets.
template <class T>
void FollowCopies(T& field)
{
    if constexpr (std::is_base_of_v<RefBase, T>) {
        field.FollowCopy();
    } else if constexpr (HasDataFields<T>) {
        field.VisitFields([](const char*, auto&... members) { (FollowCopies(members), ...); });
    } else if constexpr (ListField<T>) {
        for (auto& entry : field)
            FollowCopies(entry);
    }
}

template <class T>
void CopyDataFields(T& to, T& from)
{
    if constexpr (HasDataFields<T>) {
        to.VisitFields([&](const char*, auto&... targets) {
            from.VisitFields([&](const char*, auto&... sources) { ((targets = sources), ...); });
        });
        FollowCopies(to);
    }
}
