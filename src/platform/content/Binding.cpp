/*
 * Turns calls written in data into receivers' method calls. Reading looks up the class and method
 * in the registry and parses the argument, so mistakes in a name show up at load. Invoke searches
 * for the receiver anew each time, upward from the caller, and so follows changes in the
 * hierarchy.
 */
#include "platform/content/Binding.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Content.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"

namespace {

constexpr float largestArgument = 1e6f;

float ReadArgument(DataNode node, std::string_view text, DataReader& reader)
{
    if (text == "true" || text == "false")
        return text == "true" ? 1 : 0;

    float number = 0;
    // The node is a copy, so narrowing its text to the argument leaves the caller's alone.
    node.text = text;
    reader.Read(number, node);
    if (std::abs(number) > largestArgument)
        node.Fail("the argument is too large");
    return number;
}

Binding::Call ReadCall(const DataNode& node, DataReader& reader)
{
    const std::string_view text = node.Scalar();
    const size_t dot = text.find('.');
    const size_t open = text.find('(');
    // A missing dot is npos, which is beyond any bracket, so this refuses it too, as it does a dot
    // found only in the argument.
    if (open == std::string_view::npos || dot > open || !text.ends_with(')'))
        node.Fail("expected a call such as Class.Method(1)");

    const ComponentRegistry::Entry& entry = Content::Get().Registry().Find(node, text.substr(0, dot));
    const auto method = entry.methods.find(text.substr(dot + 1, open - dot - 1));
    if (method == entry.methods.end())
        node.Fail(fmt::format("data cannot call '{}'", text.substr(0, open)));

    // In "Hud.Show(2)" the dot is at 3 and the bracket at 8, so the method is 4 characters from 4
    // and the argument 1 character from 9.
    const std::string_view argument = text.substr(open + 1, text.size() - open - 2);
    // The method is kept as a pointer into the registry, whose entry must outlive the binding.
    // Empty brackets leave the argument unset, and Invoke's value takes its place.
    return {std::string{text}, entry.findOn, &method->second,
            argument.empty() ? std::nullopt : std::optional{ReadArgument(node, argument, reader)}};
}

Component* FindReceiver(const Binding::Call& call, const Object& caller)
{
    for (const Object* object = &caller; object; object = object->Parent().Get())
        if (Component* receiver = call.findOn(*object))
            return receiver;
    return nullptr;
}

} // namespace

void Binding::ReadData(const DataNode& node, DataReader& reader)
{
    calls.clear();
    if (node.IsScalar()) {
        calls.push_back(ReadCall(node, reader));
        return;
    }
    for (const DataNode& item : node.List())
        calls.push_back(ReadCall(item, reader));
}

void Binding::Invoke(const Object& caller, float value) const
{
    for (const Call& call : calls) {
        if (Component* receiver = FindReceiver(call, caller))
            Scene::Guard(*receiver, [&] { (*call.method)(*receiver, call.argument.value_or(value)); });
        else
            Log::Fault("Nothing above '{}' takes the call {}", caller.Path(), call.text);
    }
}
