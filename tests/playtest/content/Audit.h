#pragma once

#include "core/Enums.h"
#include "platform/content/DataNode.h"
#include "platform/scene/Object.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>

class Localization;

/// The templates that the game uses, and the problems found in them so far. Rules go through it to visit components
/// and to complain.
class Audit {
public:
    std::vector<std::pair<std::string, Ref<Object>>> templates; ///< With their resource paths.
    std::vector<Ref<Localization>> languages;
    std::set<std::string> codeLiterals; ///< The paths and keys that stand in quotes in the game's source.
    std::set<std::string> problems;

    /// A file that cannot be read at all, or a template that cannot be built. Of a string table, also the texts that
    /// the tables of its name in the other languages hold: its language lacks every one of them, which is counted under
    /// the table's own fault.
    struct UnreadableFile {
        std::string fault;
        std::string language; ///< Of a string table.
        std::set<std::pair<StringCollection::Index, std::string>> texts;
        std::set<std::string> knockOns; ///< The lines that follow from it.
    };
    std::vector<UnreadableFile> unreadableFiles;
    /// Where each text was written, by language code, collection and key; the first of a key counts, as in play.
    std::map<std::tuple<std::string, StringCollection::Index, std::string>, const DataNode*> textSources;
    /// The texts that a language was found to lack where content uses them, as language code, collection and key.
    std::set<std::tuple<std::string, StringCollection::Index, std::string>> textsLackedByContent;

    static constexpr std::array<std::string_view, StringCollection::Count> collectionNames{"general", "system", "names",
                                                                                           "descriptions", "dialogs"};
    /// Stands in place of a template for the keys that the game's source looks up itself.
    static constexpr std::string_view theCode = "the code";

    /// Visits that class of component in every template. A none reference on the way is a problem of that component.
    template <class T, class Rule>
    void ForEach(Rule&& rule)
    {
        for (const auto& entry : templates)
            entry.second->ForEachInTree<T>([&](T& component) {
                try {
                    rule(component);
                } catch (const std::exception& error) {
                    Expect(false, component, error.what());
                }
            });
    }

    /// Notes `complaint` under the component's template unless the rule holds, and returns whether it does.
    bool Expect(bool holds, const Component& where, std::string_view complaint);
    /// Like `Expect`, for a rule that one field breaks: the complaint names the file, line and field that gave the
    /// value, or, for a field that kept its default, the component's place. `item` picks an entry of a list.
    bool ExpectField(bool holds, const Component& where, std::string_view field, std::string_view complaint,
                     std::optional<size_t> item = {});
    void ExpectCount(size_t count, size_t least, const Component& where, std::string_view things);
    /// The key has a text in every language.
    void ExpectText(std::string_view key, StringCollection::Index collection, const Component& where);
    void ExpectText(std::string_view key, StringCollection::Index collection, const Component& where,
                    std::string_view field);
    void ExpectText(std::string_view key, StringCollection::Index collection, std::string_view user);
    /// Notes that the language lacks the key where `user` wants it, unless a broken table of that language explains it.
    void ReportLackOfText(std::string_view user, const Localization& language, std::string_view key,
                          StringCollection::Index collection);

    /// The template's path, and the way down from its top.
    std::string PlaceOf(const Object& object) const;
    /// Where the value of that field was written, as the start of a complaint. The field may be one of the object's
    /// own, such as `layer`. A value written in another file than the component's template names its place too.
    std::string PlaceOf(const Component& where, std::string_view field, std::optional<size_t> item = {}) const;
    /// Whether the template of the component wrote that field in its own file, rather than taking it from a base.
    bool WritesOwn(const Component& where, std::string_view field) const;

private:
    /// The value as the files wrote it; null for a field that kept its default.
    static const DataNode* SourceOf(const Component& where, std::string_view field, std::optional<size_t> item);
    std::string FileOf(const Object& object) const;
};

/// A field by the name that data knows it by, whether or not its class keeps it private.
template <class T, class Owner>
const T& DataField(Owner& owner, std::string_view name)
{
    const T* found = nullptr;
    owner.VisitFields([&](std::string_view names, auto&... members) {
        const auto consider = [&]<class Member>(const Member& member) {
            names.remove_prefix(names.find_first_not_of(", "));
            const std::string_view next = names.substr(0, names.find(','));
            names.remove_prefix(next.size());
            if constexpr (std::is_same_v<Member, T>)
                found = next == name ? &member : found;
        };
        (consider(members), ...);
    });
    if (!found)
        throw std::logic_error(fmt::format("there is no field '{}' of that type", name));
    return *found;
}

/// Reads everything that the code and the settings lead to, and then complains of the files that are left over.
void LoadEverything(Audit& audit);

void CheckCharacters(Audit& audit);
void CheckSkills(Audit& audit);
void CheckWorld(Audit& audit);
void CheckCatalogues(Audit& audit);
void CheckScreens(Audit& audit);
void CheckTexts(Audit& audit);
