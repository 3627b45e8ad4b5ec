/*
 * Starts an engine on a temporary data folder, lets the rules fill an `Audit`, and turns what they
 * found into printed lines and a report. The `Expect` family words each complaint and puts it into
 * sets, so a repeated complaint counts once. Where a complaint points is worked out from the
 * object tree, the list of templates and the data nodes that fields were read from.
 * `LoadEverything` has to come before the rules, as it fills the templates, languages and
 * unreadable files that they and these methods look through.
 */
#include "content/Audit.h"

#include "Scenarios.h"
#include "core/Localization.h"
#include "platform/Engine.h"
#include "platform/content/Content.h"
#include "platform/scene/Log.h"
#include "support/TemporaryFolder.h"

bool Audit::Expect(bool holds, const Component& where, std::string_view complaint)
{
    if (!holds)
        problems.insert(fmt::format("{}: {}", PlaceOf(*where.object), complaint));
    return holds;
}

bool Audit::ExpectField(bool holds, const Component& where, std::string_view field, std::string_view complaint,
                        std::optional<size_t> item)
{
    if (!holds)
        problems.insert(fmt::format("{}: {}", PlaceOf(where, field, item), complaint));
    return holds;
}

void Audit::ExpectCount(size_t count, size_t least, const Component& where, std::string_view things)
{
    Expect(count >= least, where, fmt::format("has {} {}, and needs {}", count, things, least));
}

// This overload and the next only differ in the place they name; both end in the one that takes
// `user`, which does the looking up.
void Audit::ExpectText(std::string_view key, StringCollection::Index collection, const Component& where)
{
    ExpectText(key, collection, PlaceOf(*where.object));
}

void Audit::ExpectText(std::string_view key, StringCollection::Index collection, const Component& where,
                       std::string_view field)
{
    ExpectText(key, collection, PlaceOf(where, field));
}

void Audit::ExpectText(std::string_view key, StringCollection::Index collection, std::string_view user)
{
    for (const Ref<Localization>& language : languages)
        if (!language->Find(key, collection)) {
            ReportLackOfText(user, *language, key, collection);
            // Lacks found on behalf of the code's own keys are reported but stay out of this set,
            // which is for content alone.
            if (user != theCode)
                textsLackedByContent.emplace(language->code, collection, key);
        }
}

// A lack goes to the first unreadable table of the same language that should have held the key,
// and only otherwise into `problems`. Knock-on lines therefore never raise the problem count; the
// table's own fault stands for them.
void Audit::ReportLackOfText(std::string_view user, const Localization& language, std::string_view key,
                             StringCollection::Index collection)
{
    std::string line =
        fmt::format("{}: Strings/{} lacks '{}' under {}", user, language.code, key, collectionNames[collection]);
    const auto explains = [&](const UnreadableFile& table) {
        return table.language == language.code && table.texts.contains({collection, std::string{key}});
    };
    if (const auto table = std::ranges::find_if(unreadableFiles, explains); table != unreadableFiles.end())
        table->knockOns.insert(std::move(line));
    else
        problems.insert(std::move(line));
}

// Climbs to the top and builds the path on the way back: '$' follows the template's path and '/'
// parts the levels below. For B under A under the top of Prefabs/X, this gives Prefabs/X$A/B. A
// top that is not in `templates` goes by its bare name.
std::string Audit::PlaceOf(const Object& object) const
{
    if (object.Parent())
        return PlaceOf(*object.Parent()) + (object.Parent()->Parent() ? "/" : "$") + object.name;
    for (const auto& [path, top] : templates)
        if (top.Get() == &object)
            return path;
    return object.name;
}

// The component's own fields win over those of its object, which are tried second so that names
// such as `layer` work too. An `item` past the end of the list, or one asked of a value that is no
// list, falls back to the whole value.
const DataNode* Audit::SourceOf(const Component& where, std::string_view field, std::optional<size_t> item)
{
    const DataNode* value = nullptr;
    for (const Entity* owner : {static_cast<const Entity*>(&where), static_cast<const Entity*>(where.object.Get())})
        if (const DataNode* fields = Content::SourceOf(*owner); fields && !value)
            value = fields->Find(field);
    if (value && item && value->IsList() && *item < value->items.size())
        value = &value->items[*item];
    return value && value->file ? value : nullptr;
}

// Adds the extension because `templates` holds paths without it, while a node's `file` is compared
// with it.
std::string Audit::FileOf(const Object& object) const
{
    const Object* top = &object;
    while (top->Parent())
        top = top->Parent().Get();
    return PlaceOf(*top) + ".yaml";
}

std::string Audit::PlaceOf(const Component& where, std::string_view field, std::optional<size_t> item) const
{
    const DataNode* value = SourceOf(where, field, item);
    const std::string place = PlaceOf(*where.object);
    if (!value)
        return fmt::format("{}: {}", place, field);
    // Gives `Prefabs/X.yaml:12: hp` for a value from the template's own file, and
    // `Prefabs/Base.yaml:7: hp, in Prefabs/X$A` for one that came from elsewhere.
    return *value->file == FileOf(*where.object)
               ? fmt::format("{}:{}: {}", *value->file, value->line, field)
               : fmt::format("{}:{}: {}, in {}", *value->file, value->line, field, place);
}

bool Audit::WritesOwn(const Component& where, std::string_view field) const
{
    const DataNode* value = SourceOf(where, field, {});
    return value && *value->file == FileOf(*where.object);
}

Report CheckContent(const SessionOptions& options, int)
{
    // Declared before the engine, so it is destroyed after the engine that was given its path.
    const TemporaryFolder dataFolder;
    EngineOptions start = GameOptions(options);
    start.dataFolder = dataFolder.path;
    start.keepFieldSources = true;

    Audit audit;
    const Engine engine{start};
    // Set before anything is loaded, so that errors logged while loading count as problems as
    // well.
    Log::Get().listener = [&](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error)
            audit.problems.emplace(line);
    };
    LoadEverything(audit);
    for (const auto check : {CheckCharacters, CheckSkills, CheckWorld, CheckCatalogues, CheckScreens, CheckTexts})
        check(audit);

    // A file that cannot be read comes first, as most of what it leads to would otherwise bury it.
    for (const Audit::UnreadableFile& file : audit.unreadableFiles) {
        // Only the fault joins `problems`. A table that explains 40 lacking texts adds one problem
        // and prints its fault, then a line that speaks of 40 more.
        audit.problems.insert(file.fault);
        fmt::print("{}\n", file.fault);
        if (const size_t more = file.knockOns.size(); more > 0)
            fmt::print("... and {} more {} from it\n", more, more == 1 ? "line that follows" : "lines that follow");
    }
    // Faults of unreadable files are in `problems` too, but were printed above, so they are passed
    // over here.
    for (const std::string& problem : audit.problems)
        if (std::ranges::find(audit.unreadableFiles, problem, &Audit::UnreadableFile::fault) ==
            audit.unreadableFiles.end())
            fmt::print("{}\n", problem);
    Report report;
    report.Add("templates", audit.templates.size()).Add("problems", audit.problems.size());
    report.passed = audit.problems.empty();
    return report;
}
