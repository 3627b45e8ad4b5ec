#pragma once

#include "platform/content/DataReader.h"

#include <functional>
#include <map>

/// The component classes that data can name, and their methods that widgets can call.
class ComponentRegistry {
public:
    /// Any method takes one number, which it reads as the type of its parameter, or ignores.
    using Method = std::function<void(Component&, float)>;

    struct Entry {
        const ComponentType* type;
        void (*read)(Component&, const DataNode&, DataReader&);
        Component* (*findOn)(const Object&);
        std::map<std::string, Method, std::less<>> methods;
    };

    template <class T>
    class Methods {
    public:
        explicit Methods(Entry& entry) : entry(entry) {}

        template <class... Argument>
        Methods& Bind(std::string name, void (T::*method)(Argument...))
        {
            static_assert(sizeof...(Argument) <= 1);
            entry.methods[std::move(name)] = [method](Component& component, [[maybe_unused]] float number) {
                (static_cast<T&>(component).*method)(Convert<Argument>(number)...);
            };
            return *this;
        }

    private:
        Entry& entry;
    };

    template <class T>
    Methods<T> Add(std::string name)
    {
        Entry& entry = entries[std::move(name)];
        entry.type = &TypeOf<T>();
        entry.read = [](Component& component, const DataNode& node, DataReader& reader) {
            reader.Read(static_cast<T&>(component), node);
        };
        entry.findOn = [](const Object& object) -> Component* { return object.Get<T>().Get(); };
        return Methods<T>{entry};
    }

    /// Fails at `source` for a name that is not registered.
    const Entry& Find(const DataNode& source, std::string_view name) const;

private:
    template <class Argument>
    static Argument Convert(float number)
    {
        if constexpr (std::is_enum_v<Argument>)
            return static_cast<Argument>(static_cast<int>(number));
        else
            return static_cast<Argument>(number);
    }

    std::map<std::string, Entry, std::less<>> entries;
};
