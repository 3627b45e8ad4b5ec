#include "content/Audit.h"
#include "core/Localization.h"
#include "core/LocalizationManager.h"
#include "platform/content/Content.h"
#include "platform/content/DataNode.h"
#include "platform/ui/Font.h"

#include <fstream>
#include <functional>
#include <set>
#include <span>

namespace fs = std::filesystem;

namespace {

/// The folders from which the code loads templates by path.
constexpr std::array codeFolders{"System/", "Prefabs/", "SpecialFX/", "SpecialFx/"};

/// A kind of source file, and what the game reads in its place once it is built.
struct FileKind {
    std::string_view source;
    std::string_view built;
};
constexpr FileKind fileKinds[] = {{".yaml", ".yaml"}, {".svg", ".svg"}, {".sox", ".wav"}, {".abc", ".ogg"}};

bool IsPathOrKey(std::string_view text)
{
    return std::ranges::all_of(text,
                               [](unsigned char sign) { return std::isalnum(sign) || sign == '_' || sign == '/'; });
}

/// Reading them from the source leaves no second list to keep in step with it.
std::set<std::string> CodeLiterals()
{
    std::set<std::string> literals;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{CODE_FOLDER}) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file{entry.path()};
        for (std::string piece; std::getline(file, piece, '"');)
            if (IsPathOrKey(piece))
                literals.insert(piece);
    }
    return literals;
}

bool IsFolder(std::string_view path)
{
    return !Content::List(path, ".yaml").empty();
}

void LoadWhatTheCodeNames(const Audit& audit)
{
    for (const std::string& literal : audit.codeLiterals) {
        const auto liesIn = [&](const char* folder) { return literal.starts_with(folder); };
        if (std::ranges::any_of(codeFolders, liesIn) && !IsFolder(literal))
            Content::Load(literal);
    }
    Font::Default();
    Content::Locate(Content::Document("settings"), "Art/app_icon", ".svg");
}

void LoadWhatTheSettingsName(const DataNode& node)
{
    if (node.IsScalar() && node.text.find('/') != std::string_view::npos)
        Content::Load(node.text);
    for (const DataNode& item : node.items)
        LoadWhatTheSettingsName(item);
}

bool IsTemplateFile(const std::string& path)
{
    return std::ranges::any_of(Content::Document(path).items, [](const DataNode& field) {
        return field.key == "base" || field.key == "children" || (!field.key.empty() && std::isupper(field.key[0]));
    });
}

std::vector<std::string> UnusedFiles(const FileKind& kind)
{
    std::vector<std::string> paths = Content::List("", kind.source);
    std::erase_if(paths, [&](const std::string& path) { return Content::Get().HasSought(path, kind.built); });
    return paths;
}

/// A new template is checked even before anything refers to it.
void LoadUnusedTemplates(Audit& audit)
{
    for (const std::string& path : UnusedFiles(fileKinds[0])) {
        if (Content::Get().HasSought(path, ".yaml"))
            continue;
        try {
            if (IsTemplateFile(path))
                Content::Load(path);
            Content::Get().LoadReferenced();
        } catch (const ContentError& error) {
            audit.problems.insert(error.what());
        }
    }
}

/// The templates that a value names, with or without a part after '$'.
void ForEachNamedTemplate(const DataNode& value, const std::function<void(const DataNode&, std::string_view)>& visit)
{
    if (value.IsScalar() && value.text.find('/') != std::string_view::npos && !value.text.starts_with('$'))
        visit(value, value.text.substr(0, value.text.find('$')));
    for (const DataNode& item : value.items)
        ForEachNamedTemplate(item, visit);
}

/// A file that cannot be read has been reported itself. This says which entries of its users are left with none.
void ReportUsersOfBrokenFiles(Audit& audit)
{
    const auto reportBroken = [&](const DataNode& value, std::string_view path) {
        if (Content::Get().HasBuilt(path) && !Content::Load(path))
            audit.problems.insert(fmt::format("{}: '{}' cannot be read, so this is none", value.Where(), path));
    };
    for (const auto& entry : audit.templates)
        entry.second->ForEachInTree<Component>([&](const Component& component) {
            if (const DataNode* fields = Content::SourceOf(component))
                ForEachNamedTemplate(*fields, reportBroken);
        });
}

StringCollection::Index CollectionNamed(std::string_view name)
{
    return static_cast<StringCollection::Index>(std::ranges::find(Audit::collectionNames, name) -
                                                Audit::collectionNames.begin());
}

/// The texts of a string table, as collection and key; none when there is no such table or it is broken too.
std::set<std::pair<StringCollection::Index, std::string>> TextsOf(const std::string& path)
{
    std::set<std::pair<StringCollection::Index, std::string>> texts;
    try {
        for (const DataNode& section : Content::Document(path).items)
            if (const auto collection = CollectionNamed(section.key); collection < StringCollection::Count)
                for (const DataNode& entry : section.items)
                    texts.emplace(collection, entry.key);
    } catch (const ContentError&) {
    }
    return texts;
}

/// Reads the string tables once more, as the languages keep neither where a text was written nor which files failed.
void ReadStringTables(Audit& audit)
{
    for (const Ref<Localization>& language : audit.languages) {
        const std::string folder = "Strings/" + language->code;
        for (const std::string& path : Content::List(folder, ".yaml")) {
            try {
                for (const DataNode& section : Content::Document(path).items)
                    if (const auto collection = CollectionNamed(section.key); collection < StringCollection::Count)
                        for (const DataNode& entry : section.items)
                            audit.textSources.try_emplace({language->code, collection, std::string{entry.key}}, &entry);
            } catch (const ContentError& error) {
                Audit::UnreadableFile& table = audit.unreadableFiles.emplace_back(error.what(), language->code);
                // Each language keeps a part of the game's texts in a table of the same name.
                for (const Ref<Localization>& other : audit.languages)
                    if (other != language)
                        table.texts.merge(TextsOf("Strings/" + other->code + path.substr(folder.size())));
            }
        }
    }
}

void AddUnreadableFile(Audit& audit, std::string_view fault)
{
    if (std::ranges::find(audit.unreadableFiles, fault, &Audit::UnreadableFile::fault) == audit.unreadableFiles.end())
        audit.unreadableFiles.emplace_back(std::string{fault});
}

/// The templates asked for so far that cannot be built.
std::vector<std::string> UnbuiltTemplates()
{
    std::vector<std::string> paths = Content::List("", ".yaml");
    std::erase_if(paths, [](const std::string& path) { return Content::FaultOf(path).empty(); });
    return paths;
}

/// Any other file that cannot be read leaves all that it names unused, which would bury its own fault too. So does a
/// template that cannot be built, such as one with a misspelt component, after the files that cannot be read. Of those,
/// the ones that the game reaches come first: a part that it alone took in is then checked on its own, and fails for
/// lack of the variables that it was given there.
void FindUnreadableFiles(Audit& audit, std::span<const std::string> unbuiltInGame)
{
    const std::vector<std::string> paths = Content::List("", ".yaml");
    for (const std::string& path : paths) {
        try {
            Content::Document(path);
        } catch (const ContentError& error) {
            AddUnreadableFile(audit, error.what());
        }
    }
    for (const std::string& path : unbuiltInGame)
        AddUnreadableFile(audit, Content::FaultOf(path));
    for (const std::string& path : UnbuiltTemplates())
        AddUnreadableFile(audit, Content::FaultOf(path));
}

/// The names of the variables that a value uses, as `=glow` and `=glow/0.6` use `glow`.
void CollectUsedVariables(const DataNode& value, std::set<std::string_view, std::less<>>& names)
{
    if (value.IsScalar() && !value.quoted && value.text.starts_with('='))
        names.insert(value.text.substr(1, std::min(value.text.find('/'), value.text.size()) - 1));
    for (const DataNode& item : value.items)
        CollectUsedVariables(item, names);
}

/// A default that a file offers to those that take it in, and that no file uses anywhere, is most likely misspelt, as
/// the default that it was meant to replace holds unseen. One that only the files built so far leave unread, as those
/// of an element are by a kind that throws no blasts, is still offered to the kinds that a modder may add.
void ReportUnreadDefaults(Audit& audit)
{
    std::set<std::string_view, std::less<>> used;
    for (const std::string& path : Content::List("", ".yaml")) {
        try {
            CollectUsedVariables(Content::Document(path), used);
        } catch (const ContentError&) {
        }
    }
    for (const DataNode* variable : Content::Get().UnreadDefaults())
        if (!used.contains(variable->key))
            audit.problems.insert(fmt::format("{}: no file reads '={}'", variable->Where(), variable->key));
}

} // namespace

void LoadEverything(Audit& audit)
{
    audit.codeLiterals = CodeLiterals();
    LoadWhatTheCodeNames(audit);
    LoadWhatTheSettingsName(Content::Document("settings"));
    Content::Get().LoadReferenced();
    // Only a live language reads its strings.
    audit.languages = Instantiate(Content::Load<LocalizationManager>("System/LocalizationManager"))->Languages();
    ReadStringTables(audit);

    for (const FileKind& kind : fileKinds)
        for (const std::string& path : UnusedFiles(kind))
            audit.problems.insert(fmt::format("{}{}: nothing uses this file", path, kind.source));
    const std::vector<std::string> unbuiltInGame = UnbuiltTemplates();
    LoadUnusedTemplates(audit);

    for (const std::string& path : Content::List("", ".yaml"))
        if (Content::Get().HasBuilt(path) && Content::Load(path))
            audit.templates.emplace_back(path, Content::Load(path));
    ReportUsersOfBrokenFiles(audit);
    // Last, as reading a file counts as a use of it.
    FindUnreadableFiles(audit, unbuiltInGame);
    ReportUnreadDefaults(audit);
}
