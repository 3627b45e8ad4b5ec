/*
 * Checks that the text keys used by code and content have their texts, and that the languages hold
 * the same keys. CheckTexts first looks up the keys found in code literals and in data fields, and
 * compares the languages last, because that comparison passes over what textsLackedByContent
 * already holds. The Audit carries the languages, literals and text sources that these checks
 * read, and takes their findings.
 */
#include "combat/Character.h"
#include "combat/Influence.h"
#include "combat/PassiveSkill.h"
#include "content/Audit.h"
#include "core/Equipment.h"
#include "core/Localization.h"
#include "core/LocalizationStringCollection.h"
#include "core/Overload.h"
#include "platform/ui/Text.h"
#include "world/DialogSet.h"
#include "world/Level.h"
#include "world/LevelCircle.h"
#include "world/LevelManager.h"
#include "world/NpcSystem.h"
#include "world/TriggerZone.h"

using namespace StringCollection;

namespace {

/// How the keys begin that the code looks up itself.
constexpr std::pair<std::string_view, Index> codeKeys[] = {
    {"stat_", System}, {"passive_", System},    {"system_", System},
    {"menu_", System}, {"heal_charge", System}, {"string_", General},
};

/// A text that another language lacks is named where it stands alone, unless content that uses it has been named.
void CheckLanguagesAgree(Audit& audit)
{
    // No language serves as the model: each is compared with all of them, so a gap is found
    // whichever side it is on. Comparing a language with itself finds no gap, since its own
    // entries are there.
    for (const Ref<Localization>& language : audit.languages)
        for (const Index collection : {General, System, Names, Descriptions, Dialogs})
            for (const StringData& entry : language->Strings(collection)) {
                const std::string place = "Strings/" + language->code;
                // The report names the file and line where the text was written if that is known,
                // and otherwise just the language, as in "Strings/" followed by its code.
                const auto source = audit.textSources.find({language->code, collection, entry.id});
                const std::string written = source == audit.textSources.end()
                                                ? place
                                                : fmt::format("{}:{}", *source->second->file, source->second->line);
                for (const Ref<Localization>& other : audit.languages)
                    if (!other->Find(entry.id, collection) &&
                        !audit.textsLackedByContent.contains({other->code, collection, entry.id}))
                        audit.ReportLackOfText(written, *other, entry.id, collection);
                // A lookup by id yields one entry, so when an id is listed twice with different
                // texts, at least one of the two differs from it. Repeats with the same text pass.
                if (language->Find(entry.id, collection)->text != entry.text)
                    audit.problems.insert(fmt::format("{}: '{}' has two different texts", place, entry.id));
            }
}

void CheckKeysOfCode(Audit& audit)
{
    // A literal counts as a key by its beginning alone, and that also picks the collection:
    // "menu_x" is looked up in System, "string_x" in General. No beginning in the table starts
    // another, so a literal is looked up at most once.
    for (const std::string& literal : audit.codeLiterals)
        for (const auto& [start, collection] : codeKeys)
            if (literal.starts_with(start))
                audit.ExpectText(literal, collection, Audit::theCode);
    audit.ForEach<LevelManager>([&](const LevelManager& run) {
        // Counts from 1, so a run with three circles needs circle1, circle2 and circle3.
        for (size_t number = 1; number <= run.levelCircles.size(); ++number)
            audit.ExpectText(fmt::format("circle{}", number), System, run);
    });
}

/// Checks one field of a class wherever it is set.
template <class T>
void CheckKeys(Audit& audit, std::string T::*key, std::string_view field, Index collection)
{
    // An empty field means that the object names no text, so it is not looked up.
    audit.ForEach<T>([&](const T& user) {
        if (!(user.*key).empty())
            audit.ExpectText(user.*key, collection, user, field);
    });
}

void CheckKeysOfData(Audit& audit)
{
    CheckKeys(audit, &Character::characterName, "characterName", Names);
    CheckKeys(audit, &Equipment::itemSpecial, "itemSpecial", System);
    CheckKeys(audit, &Overload::overloadName, "overloadName", Names);
    CheckKeys(audit, &Overload::overloadSpecial, "overloadSpecial", System);
    CheckKeys(audit, &PassiveSkill::description, "description", Descriptions);
    CheckKeys(audit, &Level::levelName, "levelName", System);
    CheckKeys(audit, &LevelCircle::circleName, "circleName", System);
    CheckKeys(audit, &TriggerZone::message, "message", System);
    CheckKeys(audit, &NpcSystem::npcName, "npcName", Names);
    CheckKeys(audit, &DialogSet::npcName, "npcName", Names);
    // Unlike the fields above, itemName is looked up even when empty. The one key serves both
    // collections, except that an outfit needs no description.
    audit.ForEach<Equipment>([&](const Equipment& item) {
        audit.ExpectText(item.itemName, Names, item, "itemName");
        if (item.type != ItemType::outfit)
            audit.ExpectText(item.itemName, Descriptions, item, "itemName");
    });
    audit.ForEach<DialogSet>([&](const DialogSet& set) {
        // The index goes into the place, so that a report points at the single dialog line rather
        // than the whole set.
        for (size_t line = 0; line < set.dialogs.size(); ++line)
            audit.ExpectText(set.dialogs[line], Dialogs, audit.PlaceOf(set, "dialogs", line));
    });
    // The name needs a text only if the status is shown.
    audit.ForEach<Influence>([&](const Influence& status) {
        if (status.showStatusText)
            audit.ExpectText(status.influenceName, System, status, "influenceName");
    });
    // A label has no key field here: the name of its object is the key, so renaming the object
    // changes which text it needs.
    audit.ForEach<LocalizationStringCollection>([&](const LocalizationStringCollection& labels) {
        for (const Ref<Text>& label : labels.Labels())
            audit.ExpectText(label->object->name, General, *label);
    });
}

} // namespace

void CheckTexts(Audit& audit)
{
    CheckKeysOfCode(audit);
    CheckKeysOfData(audit);
    CheckLanguagesAgree(audit);
}
