/*
 * Checks the item lists of each `GameData` component: their sizes, the items' types and IDs, the
 * entries at index 0, the run modifiers, and the skills of weapons and runes. `CheckCatalogues`
 * runs the helpers one after another inside a single `ForEach` visit. An exception from any of
 * them is caught there, noted against the `GameData`, and ends the remaining checks for that
 * component. Fields that are not public are read through `DataField`, which throws when no field
 * has both that name and that exact type.
 */
#include "combat/Skill.h"
#include "content/Audit.h"
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/Overload.h"
#include "core/StatList.h"

namespace {

constexpr float longestAttackCooldown = 0.3f;

/// What a whole game needs.
namespace Least {
// Lower bounds, inclusive: exactly 5 weapons pass, 4 are a problem.
constexpr size_t weapons = 5, artefacts = 12, runes = 3, outfits = 5, achievements = 10;
constexpr size_t modifiers = 18, difficulties = 3;
} // namespace Least

void CheckCatalogue(Audit& audit, const GameData& data, const GameData::Catalogue& items, ItemType type, size_t least,
                    std::string_view things)
{
    audit.ExpectCount(items.size(), least, data, things);
    for (const Ref<Equipment>& item : items) {
        audit.ExpectField(item->type == type, *item, "type", fmt::format("does not belong among the {}", things));
        // The count includes the item itself, so 1 means unique. When two items share an ID, both
        // are reported, each at its own place.
        audit.ExpectField(std::ranges::count(items, item->itemID, &Equipment::itemID) == 1, *item, "itemID",
                          "is taken");
    }
}

void CheckWeapon(Audit& audit, Equipment& weapon)
{
    // Only the first rank is examined. A weapon without any rank makes `at` throw, which ends the
    // visit to this `GameData`.
    const StatList& stats = *DataField<std::vector<Ref<StatList>>>(weapon, "rankStats").at(0);
    const std::vector<Ref<Skill>>& skills = stats.skills;
    audit.Expect(stats.attackSpeed > 0 && stats.critDamage > 0, weapon,
                 "needs its own attackSpeed and critDamage, which its card shows");
    audit.ExpectField(weapon.maxRank > 1, weapon, "maxRank", "at 1 the weapon cannot be upgraded");
    // The return matters: the lines below index the slots and dereference the skills unchecked, so
    // the list must be of full size and have no none entries.
    if (!audit.Expect(skills.size() == StatList::weaponSkillCount && !std::ranges::count(skills, Ref<Skill>{}), weapon,
                      "needs an attack, a dash attack, a dash, an ability and an ultimate"))
        return;
    audit.Expect(skills[SkillSlot::Dash]->dash && skills[SkillSlot::Ultimate]->ultimate, weapon,
                 "its dash or its ultimate lacks the flag of that name");
    const Skill& attack = *skills[SkillSlot::Attack];
    // A skill with `cycleActions` may have any cooldown. Without it, 0.3 still passes and 0.4 does
    // not.
    audit.ExpectField(attack.cycleActions || attack.skillCd <= longestAttackCooldown, attack, "skillCd",
                      "each step of the combo spends a charge, so a cooldown breaks it");
}

// Unlike the weapon check, this goes through every rank, and it tolerates none entries in the
// skill list.
void CheckRune(Audit& audit, Equipment& rune)
{
    for (const Ref<StatList>& stats : DataField<std::vector<Ref<StatList>>>(rune, "rankStats"))
        for (const Ref<Skill>& skill : stats->skills)
            if (skill)
                audit.Expect(skill->rune && skill->skillType == SkillType::rune, *skill,
                             "a rune's skill needs both the rune type and the rune flag");
}

// These rules are about position, so reordering a list in the data can break them even if its
// items stay the same. The last argument, 0, makes the complaint point at the first entry of the
// list. An empty list makes `at` throw.
void CheckStartingItems(Audit& audit, const GameData& data)
{
    audit.ExpectField(data.GetWeapons().at(0)->itemID == "tedge", data, "weapons", "weapon 0 must be \"tedge\"", 0);
    audit.ExpectField(data.GetRunes().at(0)->GetRank() > 0, data, "runes", "rune 0 must have a rank", 0);
    audit.ExpectField(DataField<bool>(*data.GetOutfits().at(0), "defaultEquipment"), data, "outfits",
                      "outfit 0 must be defaultEquipment", 0);
    audit.ExpectField(data.GetArtefacts().at(0)->maxRank == 1, data, "artefacts",
                      "artefact 0 fills all slots, so it is an empty socket", 0);
}

void CheckLiveParts(Audit& audit, GameData& data)
{
    // Both halves are needed: a part that lies in another template fails even if active, and so
    // does a child that is switched off.
    const auto isLive = [&](const Object& part) { return part.IsWithin(*data.object) && part.IsActive(); };
    audit.ExpectField(isLive(*DataField<Ref<Object>>(data, "itemContainer")), data, "itemContainer",
                      "must be an active child");
    for (const Ref<Equipment>& rune : data.GetRunes())
        audit.Expect(isLive(*rune->object), *rune, "a rune must be an active child of the game data");
}

void CheckModifiers(Audit& audit, GameData& data)
{
    audit.ExpectCount(data.GetOverloads().size(), Least::modifiers, data, "run modifiers");
    audit.ExpectCount(DataField<std::vector<Ref<Overload>>>(data, "difficultyOverloads").size(), Least::difficulties,
                      data, "difficulty modifiers");
    // Complaints about the flags go to the overload itself, not to the game data that refers to
    // it, so they lead to the file where the flag is written.
    const Overload& healCharge = *DataField<Ref<Overload>>(data, "healChargeOverload");
    audit.ExpectField(!healCharge.stack, healCharge, "stack", "the heal charge must not stack");
    audit.ExpectField(!healCharge.unique, healCharge, "unique", "the heal charge must not be unique");
}

} // namespace

void CheckCatalogues(Audit& audit)
{
    audit.ForEach<GameData>([&](GameData& data) {
        // The list checks come first so that a short or empty list has been noted by its count
        // before `CheckStartingItems` can throw on it.
        CheckCatalogue(audit, data, data.GetWeapons(), ItemType::weapon, Least::weapons, "weapons");
        CheckCatalogue(audit, data, data.GetArtefacts(), ItemType::artefact, Least::artefacts, "artefacts");
        CheckCatalogue(audit, data, data.GetRunes(), ItemType::rune, Least::runes, "runes");
        CheckCatalogue(audit, data, data.GetOutfits(), ItemType::outfit, Least::outfits, "outfits");
        CheckCatalogue(audit, data, data.GetAchievements(), ItemType::achievement, Least::achievements, "achievements");
        CheckStartingItems(audit, data);
        CheckLiveParts(audit, data);
        CheckModifiers(audit, data);
        // One cost for each step between ranks: a top rank of 5 needs 4 entries, since the first
        // rank is not an upgrade.
        audit.ExpectCount(data.standartItemCostList.size(), data.currentMaxEquipmentRank - 1, data, "upgrade costs");
        // Checked last, so that a weapon or rune that throws does not hide the findings about the
        // lists themselves.
        for (const Ref<Equipment>& weapon : data.GetWeapons())
            CheckWeapon(audit, *weapon);
        for (const Ref<Equipment>& rune : data.GetRunes())
            CheckRune(audit, *rune);
    });
}
