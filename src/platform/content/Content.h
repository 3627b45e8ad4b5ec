#pragma once

#include "platform/content/DataNode.h"
#include "platform/scene/Object.h"
#include "platform/scene/Service.h"

#include <filesystem>
#include <map>
#include <typeindex>

class ComponentRegistry;
class TextPool;

/// Finds the files of the game by resource path ("System/GameData": no extension, any letter case) and reads each of
/// them once, on first use.
class Content : public Service<Content> {
public:
    /// Of several folders, the first that has a file wins. With `keepSources`, `SourceOf` answers.
    explicit Content(std::vector<std::filesystem::path> folders, bool keepSources = false);
    ~Content();

    /// The template of that path. A missing or broken one is reported as a fault, once, and gives none.
    static Ref<Object> Load(std::string_view path);

    /// That component of the template's top object.
    template <class T>
    static Ref<T> Load(std::string_view path)
    {
        const Ref<Object> top = Load(path);
        return top ? top->Get<T>() : Ref<T>{};
    }

    /// Reads every template that those read so far refer to, so that none has to be read in the middle of a fight.
    void LoadReferenced();

    // For the classes that read their own files. These throw a `ContentError` when the file is missing or broken.
    static const DataNode& Document(std::string_view path);
    static std::filesystem::path Locate(const DataNode& source, std::string_view path, std::string_view extension);

    /// The file that a scalar names, or else the node itself: for data that may be shared or written in place.
    static const DataNode& Include(const DataNode& node);

    /// The resource paths of the files in and below a folder, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// The one `T` of that name, which `make` returns as a shared pointer the first time it is asked for.
    template <class T, class Make>
    static std::shared_ptr<T> Cached(std::string_view name, Make&& make)
    {
        std::shared_ptr<void>& asset = Get().assets[{typeid(T), std::string{name}}];
        if (!asset)
            asset = make();
        return std::static_pointer_cast<T>(asset);
    }

    // What has been asked for so far, which tells the files that nothing uses.
    bool HasSought(std::string_view path, std::string_view extension) const;
    bool HasBuilt(std::string_view path) const; ///< As a template in its own right, not just as a base or a part.
    /// Why the template of that path could not be built, or empty when it could or has not been asked for.
    static std::string_view FaultOf(std::string_view path);
    /// A default that the `let` at the top of a file offers to the files that take it in, and whether any of those
    /// that were built read it. One that none reads is most likely misspelt.
    void NoteDefault(const DataNode& variable, bool read) { defaultsRead[&variable] |= read; }
    std::vector<const DataNode*> UnreadDefaults() const;

    ComponentRegistry& Registry() { return *registry; }

    /// The fields of a template's component, or the pose and switches of its object, as its files wrote them, each
    /// with its file and line, for messages about their values. Null for what no template holds, and unless the
    /// content keeps sources, which the game does not, as they weigh as much as a third of all that it loads.
    static const DataNode* SourceOf(const Entity& entity);
    bool KeepsSources() const { return keepsSources; }
    void KeepSource(const Entity& entity, DataNode fields);

    /// A reference that is resolved on first use. A `ContentError` then is reported as a fault and gives none.
    RefBase Defer(std::function<Entity*()> resolve);

    /// Stores a text for as long as the data lives.
    std::string_view Keep(const std::string& text);

private:
    /// Empty when there is no such file.
    const std::filesystem::path& FindFile(std::string_view path, std::string_view extension);

    std::vector<std::filesystem::path> folders;
    std::unique_ptr<ComponentRegistry> registry;
    std::unique_ptr<TextPool> texts;
    std::map<std::string, std::filesystem::path> files;
    std::map<std::string, DataNode> documents;
    std::map<std::string, Ref<Object>, std::less<>> templates;
    std::map<std::string, std::string, std::less<>> faults; ///< Of the templates that could not be built.
    std::map<const DataNode*, bool> defaultsRead;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
    std::map<const Entity*, DataNode> sources;
    bool keepsSources = false;
    std::vector<RefBase> deferred;
};
