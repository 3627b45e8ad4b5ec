#include "platform/content/Blueprint.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Content.h"
#include "platform/scene/Scene.h"

#include <fmt/core.h>

#include <cctype>
#include <set>

namespace {

constexpr int maxObjectsInTemplate = 100'000;

/// Goes down level by level for each of the names, so the nearest match wins; two equally near are an error.
template <class Node, class ChildrenOf>
Node& Search(Node& top, std::string_view names, const DataNode& source, ChildrenOf childrenOf)
{
    if (names.empty())
        return top;

    const size_t slash = std::min(names.find('/'), names.size());
    const std::string_view name = names.substr(0, slash);
    for (std::vector<Node*> level{&top}; !level.empty();) {
        std::vector<Node*> below;
        for (Node* node : level)
            for (Node& child : childrenOf(*node))
                below.push_back(&child);

        const auto matches = [&](const Node* node) { return node->name == name; };
        const auto count = std::ranges::count_if(below, matches);
        if (count > 1)
            source.Fail(fmt::format("'{}' is ambiguous; name its parent too", name));
        if (count == 1)
            return Search(**std::ranges::find_if(below, matches), names.substr(std::min(slash + 1, names.size())),
                          source, childrenOf);
        level = std::move(below);
    }
    source.Fail(fmt::format("there is no object '{}'", name));
}

bool IsComponent(const DataNode& field)
{
    return !field.key.empty() && std::isupper(static_cast<unsigned char>(field.key.front()));
}

/// Maps merge field by field; anything else replaces what was there.
void MergeField(DataNode& map, DataNode field)
{
    const auto held = std::ranges::find(map.items, field.key, &DataNode::key);
    if (held == map.items.end()) {
        map.items.push_back(std::move(field));
    } else if (held->IsMap() && field.IsMap()) {
        for (DataNode& item : field.items)
            MergeField(*held, std::move(item));
    } else {
        *held = std::move(field);
    }
}

/// Lays the descriptions of an object over each other, from its farthest base to the file that was asked for.
class Expander {
public:
    void ApplyFile(Blueprint& target, const DataNode& top)
    {
        openFiles.push_back(top.file);
        target.files.push_back(top.file);
        Apply(target, top, true);
        openFiles.pop_back();
    }

    /// A variable that is given to what an object takes in, and that nothing there reads, is most likely misspelt, and
    /// the default that it was meant to replace holds unseen. The `let` at the top of a file that is taken in only
    /// offers defaults, which the files that take it in need not all use, and which the content keeps count of.
    void RequireEveryGivenVariableRead() const
    {
        for (const DataNode* variable : given)
            if (!read.contains(variable->key))
                variable->Fail(fmt::format("nothing reads '={}'", variable->key));
        for (const DataNode* variable : offered)
            Content::Get().NoteDefault(*variable, read.contains(variable->key));
    }

private:
    void Apply(Blueprint& target, const DataNode& description, bool isTopOfFile)
    {
        const size_t outerVariables = variables.size();
        if (const DataNode* let = description.Find("let"))
            Declare(*let, isTopOfFile);
        if (const DataNode* base = description.Find("base"))
            ApplyBases(target, Substitute(*base));

        for (const DataNode& field : description.Map()) {
            if (field.key == "children")
                ApplyChildren(target, field);
            else if (field.key.starts_with('$'))
                Apply(Search(
                          target, field.key.substr(1), field, [](Blueprint & node) -> auto& { return node.children; }),
                      field, false);
            else if (IsComponent(field) && field.IsNone())
                Remove(target.fields.items, &DataNode::key, field);
            else if (field.key != "let" && field.key != "base")
                MergeField(target.fields, Substitute(field));
        }
        variables.resize(outerVariables);
    }

    void ApplyBases(Blueprint& target, const DataNode& base)
    {
        if (base.IsList()) {
            for (const DataNode& item : base.items)
                ApplyBases(target, item);
            return;
        }

        Content::Locate(base, base.Scalar(), ".yaml");
        const DataNode& top = Content::Document(base.text);
        if (std::ranges::count(openFiles, top.file) > 0)
            base.Fail(fmt::format("'{}' ends up containing itself", base.text));
        derivations.push_back(&base);
        ApplyFile(target, top);
        derivations.pop_back();
    }

    void ApplyChildren(Blueprint& target, const DataNode& children)
    {
        for (const DataNode& description : children.Map()) {
            if (description.IsNone()) {
                Remove(target.children, &Blueprint::name, description);
                continue;
            }
            if (++objectCount > maxObjectsInTemplate)
                description.Fail("too many objects in one template");

            const auto held = std::ranges::find(target.children, description.key, &Blueprint::name);
            Blueprint& child = held == target.children.end() ? target.children.emplace_back() : *held;
            if (description.Find("base"))
                child = {};
            child.name = description.key;
            Apply(child, description, false);
        }
    }

    template <class Entry>
    static void Remove(std::vector<Entry>& entries, std::string_view Entry::*name, const DataNode& field)
    {
        if (std::erase_if(entries, [&](const Entry& entry) { return entry.*name == field.key; }) == 0)
            field.Fail("there is no such thing to remove; write {} for an empty one");
    }

    /// At the top of a file the values are defaults, which give way to whoever uses the file.
    void Declare(const DataNode& let, bool asDefaults)
    {
        const bool offersOnly = asDefaults && openFiles.size() > 1;
        for (const DataNode& variable : let.Map()) {
            (offersOnly ? offered : given).push_back(&variable);
            if (!asDefaults || !Lookup(variable.key))
                variables.push_back(Substitute(variable));
        }
    }

    const DataNode* Lookup(std::string_view name) const
    {
        const auto found = std::ranges::find(variables.rbegin(), variables.rend(), name, &DataNode::key);
        return found == variables.rend() ? nullptr : &*found;
    }

    DataNode Substitute(DataNode node)
    {
        if (node.IsScalar() && !node.quoted && node.text.starts_with('='))
            return ValueOf(node);
        for (DataNode& item : node.items)
            item = Substitute(std::move(item));
        return node;
    }

    DataNode ValueOf(const DataNode& use)
    {
        const size_t slash = std::min(use.text.find('/'), use.text.size());
        const DataNode* variable = Lookup(use.text.substr(1, slash - 1));
        if (!variable)
            FailForLackOf(use);
        read.insert(variable->key);

        // The value keeps the file and line of its `let`. It takes the name of the field that it fills, except in a
        // base, where the variable's own name tells more than the word "base" on a line that does not have it.
        DataNode value = *variable;
        if (use.key != "base")
            value.key = use.key;
        if (slash < use.text.size())
            value.text = Content::Get().Keep(fmt::format("{}{}", value.Scalar(), use.text.substr(slash)));
        return value;
    }

    /// A variable that a base uses is for whoever derives from it to give, so the blame goes to the outermost
    /// `base` on the way down, which lies in the file that was asked for, and the use is named after it. Further down,
    /// the `base` that took in the file of the use is named too, as it may lie in a draft that a shipped scene nests.
    [[noreturn]] void FailForLackOf(const DataNode& use) const
    {
        std::string problem = fmt::format("no 'let' gives a value for '{}'", use.text);
        if (derivations.empty())
            use.Fail(problem);
        const auto line = [](const DataNode& node) {
            return fmt::format("{}:{}", node.file ? *node.file : "?", node.line);
        };
        problem += fmt::format(", which {} needs", line(use));
        if (!use.key.empty())
            problem += fmt::format(" for {}", use.key);
        if (derivations.size() > 1)
            problem += fmt::format(", by way of {}", line(*derivations.back()));
        derivations.front()->Fail(problem);
    }

    std::vector<DataNode> variables;
    std::vector<const DataNode*> given; ///< The entries of each `let` that gives rather than offers.
    std::vector<const DataNode*> offered;
    std::set<std::string_view, std::less<>> read;
    std::vector<const DataNode*> derivations; ///< The `base` values that led to the file being applied.
    std::vector<const std::string*> openFiles;
    int objectCount = 0;
};

void SetObjectField(Object& object, const DataNode& field)
{
    if (field.key == "position")
        object.SetLocalPosition(ReadAs<Vec3>(field));
    else if (field.key == "rotation")
        object.SetLocalRotation(ReadAs<Quat>(field));
    else if (field.key == "scale")
        object.SetLocalScale(ReadAs<Vec3>(field));
    else if (field.key == "active")
        object.SetActive(ReadAs<bool>(field));
    else if (field.key == "layer")
        object.SetLayer(ReadAs<Layer>(field));
    else
        field.Fail("unknown field of an object");
}

void BuildObjects(Blueprint& blueprint, const Blueprint* parent)
{
    blueprint.parent = parent;
    blueprint.object = &Scene::Get().MakeTemplateObject(std::string{blueprint.name}, parent ? parent->object : nullptr);
    for (const DataNode& field : blueprint.fields.items) {
        if (IsComponent(field))
            blueprint.object->Add(*Content::Get().Registry().Find(field, field.key).type);
        else
            SetObjectField(*blueprint.object, field);
    }
    for (Blueprint& child : blueprint.children)
        BuildObjects(child, &blueprint);
}

using Sources = std::vector<std::pair<const Entity*, DataNode>>;

void ReadComponents(Blueprint& blueprint, Sources& sources)
{
    DataReader reader{blueprint};
    auto next = blueprint.object->Components().begin();
    DataNode pose{.kind = DataNode::Kind::Map};
    for (DataNode& field : blueprint.fields.items) {
        if (!IsComponent(field)) {
            pose.items.push_back(std::move(field));
            continue;
        }
        Component& component = **next++;
        if (const DataNode* enabled = field.Find("enabled")) {
            component.SetEnabled(ReadAs<bool>(*enabled));
            field.items.erase(field.items.begin() + (enabled - field.items.data()));
        }
        Content::Get().Registry().Find(field, field.key).read(component, field, reader);
        sources.emplace_back(&component, std::move(field));
    }
    sources.emplace_back(blueprint.object, std::move(pose));
    for (Blueprint& child : blueprint.children)
        ReadComponents(child, sources);
}

} // namespace

Object& Blueprint::TopOfFile(const DataNode& value) const
{
    return !parent || std::ranges::count(files, value.file) > 0 ? *object : parent->TopOfFile(value);
}

Object& BuildTemplate(std::string_view path)
{
    Blueprint blueprint;
    blueprint.name = path.substr(path.rfind('/') + 1);
    Expander expander;
    expander.ApplyFile(blueprint, Content::Document(path));
    expander.RequireEveryGivenVariableRead();

    // All objects and components exist before any field is read, so a reference may point anywhere in the tree.
    BuildObjects(blueprint, nullptr);
    Sources sources;
    ReadComponents(blueprint, sources);
    if (Content::Get().KeepsSources())
        for (auto& [entity, fields] : sources)
            Content::Get().KeepSource(*entity, std::move(fields));
    return *blueprint.object;
}

Object& FindByName(Object& top, std::string_view names, const DataNode& source)
{
    if (names.starts_with('$'))
        names.remove_prefix(1);
    return Search(top, names, source, [](Object& object) { return object.Children(); });
}
