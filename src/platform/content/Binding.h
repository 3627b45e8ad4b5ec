#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Component;
class DataReader;
class Object;
struct DataNode;

/// Method calls written in data, such as "ActionHud.MenuAction(1)", or a list of them. Each goes to the nearest
/// component of that class on the caller's object or above it.
class Binding {
public:
    struct Call {
        std::string text; ///< As written.
        Component* (*findOn)(const Object&);
        const std::function<void(Component&, float)>* method;
        std::optional<float> argument;
    };

    void ReadData(const DataNode& node, DataReader& reader);

    /// `value` is for the calls that name no argument of their own.
    void Invoke(const Object& caller, float value = 0) const;

    const std::vector<Call>& Calls() const { return calls; }

private:
    std::vector<Call> calls;
};
