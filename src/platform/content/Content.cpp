/*
 * Finds, parses and builds content on demand and keeps the results under lower-case paths. Load
 * hands a template to BuildTemplate, which gets parsed files from Document, which finds them with
 * FindFile. Failures travel up as ContentError; Load and the references made by Defer turn them
 * into a logged fault and a null result, while Document, Locate and Include let them pass.
 */
#include "platform/content/Content.h"

#include "platform/content/Blueprint.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Yaml.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"

#include <cctype>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

std::string Lowercase(std::string_view text)
{
    std::string lower{text};
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

/// Takes each step from the folder's own listing, so letter case does not matter and no path leads outside.
fs::path FindBelow(fs::path place, const fs::path& relative)
{
    for (const fs::path& step : relative) {
        const std::string wanted = Lowercase(step.native());
        std::error_code unreadable;
        // With an error code, a missing folder, or a file where a folder is needed, gives an empty
        // range rather than an exception. The listing leaves out "." and "..", so neither ever
        // matches.
        const fs::directory_iterator entries{place, unreadable};
        const auto found = std::find_if(begin(entries), end(entries), [&](const fs::directory_entry& entry) {
            return Lowercase(entry.path().filename().native()) == wanted;
        });
        if (found == end(entries))
            return {};
        place = found->path();
    }
    return fs::is_regular_file(place) ? place : fs::path{};
}

/// Also keeps the message in `fault`, when given.
template <class Read>
auto ReportingErrors(Read&& read, std::string* fault = nullptr) -> decltype(read())
{
    try {
        return read();
    } catch (const ContentError& error) {
        Log::Fault("{}", error.what());
        if (fault)
            *fault = error.what();
        return {};
    }
}

} // namespace

Content::Content(std::vector<fs::path> folders, bool keepSources)
    : folders(std::move(folders)), registry(std::make_unique<ComponentRegistry>()), texts(std::make_unique<TextPool>()),
      keepsSources(keepSources)
{
}

// Defined here because the header only forward-declares ComponentRegistry and TextPool, and
// unique_ptr needs the whole type to delete it.
Content::~Content() = default;

Ref<Object> Content::Load(std::string_view path)
{
    auto& templates = Get().templates;
    if (const auto known = templates.find(path); known != templates.end())
        return known->second;

    // The entry under the lower-case path joins the spellings; the other saves the next caller that detour.
    const auto [entry, isNew] = templates.try_emplace(Lowercase(path));
    // A failed build leaves its null entry behind, so later calls neither build nor log again. Map
    // iterators survive insertions, so the entry stays valid whatever the build adds.
    if (isNew) {
        std::string fault;
        entry->second = ReportingErrors([&] { return Ref<Object>{BuildTemplate(path)}; }, &fault);
        if (!fault.empty())
            Get().faults.emplace(entry->first, std::move(fault));
    }
    return templates[std::string{path}] = entry->second;
}

void Content::LoadReferenced()
{
    // Resolving a reference can build a template that defers more, so the list is emptied before
    // the loop walks it. If A refers to B and B to C, the first pass builds B and the second C.
    // Cycles end because a path is built only once.
    while (!deferred.empty())
        for (const RefBase& reference : std::exchange(deferred, {}))
            reference.Target();
}

const DataNode& Content::Document(std::string_view path)
{
    Content& content = Get();
    std::string key = Lowercase(path);
    if (const auto known = content.documents.find(key); known != content.documents.end())
        return known->second;

    const std::string name = fmt::format("{}.yaml", path);
    std::ifstream input{content.FindFile(path, ".yaml")};
    if (!input)
        throw ContentError(fmt::format("{}: the file is missing or cannot be read", name));
    // Stored only once parsed, so a file that fails to parse leaves no entry. Map nodes do not
    // move, so callers may hold on to the reference.
    return content.documents.emplace(std::move(key), ParseYaml(input, name, *content.texts)).first->second;
}

fs::path Content::Locate(const DataNode& source, std::string_view path, std::string_view extension)
{
    const fs::path& file = Get().FindFile(path, extension);
    if (file.empty())
        source.Fail(fmt::format("there is no file '{}{}'", path, extension));
    return file;
}

const DataNode& Content::Include(const DataNode& node)
{
    if (!node.IsScalar())
        return node;
    Locate(node, node.text, ".yaml");
    return Document(node.text);
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension)
{
    // The set sorts the paths and joins those found in several folders; "Levels/One.yaml" is
    // listed as "Levels/One".
    std::set<std::string> paths;
    for (const fs::path& top : Get().folders) {
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator{top / folder, missing})
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(top).replace_extension());
    }
    return {paths.begin(), paths.end()};
}

std::string_view Content::FaultOf(std::string_view path)
{
    const auto& faults = Get().faults;
    const auto found = faults.find(Lowercase(path));
    return found == faults.end() ? std::string_view{} : found->second;
}

bool Content::HasSought(std::string_view path, std::string_view extension) const
{
    return files.contains(Lowercase(path).append(extension));
}

std::vector<const DataNode*> Content::UnreadDefaults() const
{
    std::vector<const DataNode*> unread;
    for (const auto& [variable, read] : defaultsRead)
        if (!read)
            unread.push_back(variable);
    return unread;
}

bool Content::HasBuilt(std::string_view path) const
{
    return templates.contains(Lowercase(path));
}

const DataNode* Content::SourceOf(const Entity& entity)
{
    const auto& sources = Get().sources;
    const auto found = sources.find(&entity);
    return found == sources.end() ? nullptr : &found->second;
}

void Content::KeepSource(const Entity& entity, DataNode fields)
{
    sources.insert_or_assign(&entity, std::move(fields));
}

RefBase Content::Defer(std::function<Entity*()> resolve)
{
    return deferred.emplace_back(
        Scene::Get().MakeLazyRef([resolve = std::move(resolve)] { return ReportingErrors(resolve); }));
}

std::string_view Content::Keep(const std::string& text)
{
    return texts->Keep(text);
}

const fs::path& Content::FindFile(std::string_view path, std::string_view extension)
{
    const std::string name = Lowercase(path).append(extension);
    // This makes an entry even for a file that is not found, which HasSought relies on. While the
    // path is empty, each call searches the folders again.
    fs::path& file = files[name];
    for (auto folder = folders.begin(); file.empty() && folder != folders.end(); ++folder)
        file = FindBelow(*folder, name);
    return file;
}
