/*
 * Checks that characters are put together so that they can turn, take hits, animate and fight.
 * `CheckCharacters` makes three passes: one over every `Character` for body, stats and animations,
 * one over the bots for their settings and skill slots, and one over the players for the hero. The
 * hero's pass gathers the skills of all equipment and tries them against each outfit's model.
 * Complaints go to the component whose data needs changing, which is often not the character
 * itself.
 */
#include "combat/Action.h"
#include "combat/Character.h"
#include "combat/HitBox.h"
#include "combat/Model.h"
#include "combat/ObjectShaker.h"
#include "combat/Skill.h"
#include "content/Audit.h"
#include "core/Equipment.h"
#include "core/Lists.h"
#include "core/StatList.h"
#include "interface/PlayerIntellect.h"
#include "platform/animation/Animator.h"
#include "world/Intellects/TestBotIntellect.h"

namespace {

// The lowest and the highest value that pass, as x and y; both ends are included.
constexpr Vec2 usualSpeeds{30, 250};
constexpr float leastCheckRadius = 30;
constexpr float healthRestoredInBase = 999;
constexpr std::array stunStates{"stunFront1", "stunBack1"};

// A none ancestor gives false. So a character without `charObj` fails the rule that parts must be
// under it, while one without `hitboxObj` or `modelSlot` passes the rule that they must not be
// under those.
bool IsUnder(const Object& object, Ref<Object> ancestor)
{
    return ancestor && object.IsWithin(*ancestor);
}

/// `field` is that of the character which names the part, if one does.
void CheckTurningPart(Audit& audit, const Character& character, const Object& part, std::string_view field = {})
{
    // Without a field name there is no line in a file to point at, so the complaint falls back to
    // the character's place.
    const auto expect = [&](bool holds, std::string_view complaint) {
        field.empty() ? audit.Expect(holds, character, complaint)
                      : audit.ExpectField(holds, character, field, complaint);
    };
    expect(IsUnder(part, character.charObj), fmt::format("'{}' is not under charObj, so it will not turn", part.name));
    expect(!IsUnder(part, character.hitboxObj) && !IsUnder(part, character.modelSlot),
           fmt::format("'{}' is under hitboxObj or modelSlot, which get emptied", part.name));
}

void CheckBody(Audit& audit, const Character& character)
{
    int hitBoxes = 0;
    character.object->ForEachInTree<HitBox>([&](const HitBox& hitBox) {
        // Counted by hand because the visit itself does not tell whether it found anything; a
        // character with no hit box would otherwise pass every rule in the loop.
        ++hitBoxes;
        CheckTurningPart(audit, character, *hitBox.object);
        audit.ExpectField(hitBox.owner.Get() == &character, hitBox, "owner", "is not the character above it");
    });
    audit.Expect(hitBoxes > 0, character, "has no hit box");
    CheckTurningPart(audit, character, *character.castPoint, "castPoint");
    audit.ExpectField(character.castPoint->ChildCount() == 0, character, "castPoint",
                      "it has children, which a cancel removes");
    // The shaker is optional, but one that is present must move something other than the
    // character's own object.
    if (const Ref<ObjectShaker> shaker = character.object->Get<ObjectShaker>())
        audit.ExpectField(shaker->objTransform && shaker->objTransform != character.object, *shaker, "objTransform",
                          "needs a child of the character, or it pins the character in place");
}

bool IsUsualSpeed(float speed)
{
    return speed >= usualSpeeds.x && speed <= usualSpeeds.y;
}

void CheckStats(Audit& audit, const Character& character)
{
    const StatList& stats = *character.object->Get<StatList>();
    // The hero's attack speed comes with the weapon.
    const bool isBot = static_cast<bool>(character.object->Get<TestBotIntellect>());
    audit.ExpectField(IsUsualSpeed(stats.moveSpeed), stats, "moveSpeed", "is a percentage, near 100");
    audit.ExpectField(!isBot || IsUsualSpeed(stats.attackSpeed), stats, "attackSpeed", "is a percentage, near 100");
    if (character.isBoss || character.useDamageTakenThresholdStat)
        audit.ExpectField(stats.damageThresholdPercentFromMaxHp > 0, stats, "damageThresholdPercentFromMaxHp",
                          "needs to be above 0, or nothing hurts it");
}

/// `field` is the user's field that names the state.
void CheckState(Audit& audit, const Model& model, std::string_view state, const Component& user,
                std::string_view field = {})
{
    const Ref<Animator> animator = model.object->Get<Animator>();
    // An empty name means that no animation is asked for, which is fine. A model without an
    // `Animator` lacks every state that is named.
    if (state.empty() || (animator && animator->HasState(state)))
        return;
    // The text names the model, while the complaint is placed at the user of the state. The same
    // action tried on two models thus gives two different lines.
    const std::string complaint = fmt::format("{} has no animator state '{}'", audit.PlaceOf(*model.object), state);
    field.empty() ? audit.Expect(false, user, complaint) : audit.ExpectField(false, user, field, complaint);
}

// The skills are passed in rather than read from the character, because `CheckHero` tries skills
// that belong to equipment. The list may hold none entries, which are skipped.
void CheckAnimations(Audit& audit, const Model& model, const Character& character, std::span<const Ref<Skill>> skills)
{
    for (const char* state : stunStates)
        CheckState(audit, model, state, character);
    CheckState(audit, model, character.dieAnimationName, character, "dieAnimationName");
    for (const Ref<Skill>& skill : skills) {
        if (!skill)
            continue;
        for (const Ref<Action>& action : skill->actions) {
            CheckState(audit, model, action->animationName, *action, "animationName");
            CheckState(audit, model, action->precastAnimationName, *action, "precastAnimationName");
        }
    }
}

void CheckBotSkills(Audit& audit, const TestBotIntellect& bot)
{
    const std::vector<Ref<Skill>>& skills = bot.object->Get<StatList>()->skills;
    // Takes the slot as the data gives it and points at the entry that holds it. If
    // `MixupSkillIndex` is 1, 7 and there is no skill 7, the complaint is placed at the second
    // entry.
    const auto expectSkill = [&](int slot, std::string_view field, std::optional<size_t> item = {}) {
        audit.ExpectField(static_cast<bool>(EntryOrNone(skills, slot)), bot, field,
                          fmt::format("uses skill {}, which its StatList does not have", slot), item);
    };
    for (const auto& [list, field] : {std::pair{&bot.MainSkillIndex, "MainSkillIndex"},
                                      {&bot.MixupSkillIndex, "MixupSkillIndex"},
                                      {&bot.SpecialSkillIndex, "SpecialSkillIndex"}})
        for (size_t item = 0; item < list->size(); ++item)
            expectSkill((*list)[item], field, item);
    // The slots for dashing and countering matter only while their flag is on, so a stale index
    // behind a flag that is off is no problem. For the buff, a negative index is what turns it
    // off.
    if (bot.canDash)
        expectSkill(bot.dashIndex, "dashIndex");
    if (bot.counterMelee)
        expectSkill(bot.counterIndex, "counterIndex");
    if (bot.buffIndex >= 0)
        expectSkill(bot.buffIndex, "buffIndex");
    // Covers every skill in the list, including those that no index above refers to. None entries
    // pass here, as they only matter where a slot is used.
    for (size_t item = 0; item < skills.size(); ++item) {
        const Ref<Skill>& skill = skills[item];
        audit.ExpectField(!skill || (IsUnder(*skill->object, bot.object) && skill->object->IsActive()),
                          *bot.object->Get<StatList>(), "skills",
                          "a bot's skill must be its own active child, or it never recharges", item);
    }
}

void CheckBot(Audit& audit, const TestBotIntellect& bot)
{
    // Serial numbers stand for the order of components on the object, so the bot's must be the
    // lower one. This holds for dummies too, which is why it comes before the return.
    audit.Expect(bot.Serial() < bot.object->Get<Character>()->Serial(), bot,
                 "the bot must be listed before its Character");
    if (bot.dummy)
        return;
    // Equal distances fail as well, so leaving both at 0 is reported.
    audit.ExpectField(bot.range.y > bot.range.x, bot, "range", "needs two distances, the nearer first");
    audit.ExpectField(bot.checkRadius >= leastCheckRadius, bot, "checkRadius", "does not cover a room");
    CheckBotSkills(audit, bot);
}

/// Any outfit may have to play any weapon's and any rune's skills.
void CheckHero(Audit& audit, const Character& hero)
{
    // The comparison is strict: 998 passes and 999 does not.
    audit.ExpectField(hero.object->Get<StatList>()->hp < healthRestoredInBase, *hero.object->Get<StatList>(), "hp",
                      "is more health than the base restores");
    // Filled completely before the second pass, as an outfit may come before items whose skills it
    // has to play. Skills shared between ranks or items appear more than once; that costs time but
    // no extra lines, because equal complaints merge.
    std::vector<Ref<Skill>> skills;
    audit.ForEach<Equipment>([&](Equipment& item) {
        for (const Ref<StatList>& stats : DataField<std::vector<Ref<StatList>>>(item, "rankStats"))
            skills.insert(skills.end(), stats->skills.begin(), stats->skills.end());
    });
    audit.ForEach<Equipment>([&](const Equipment& item) {
        // The character stays the hero, so the stun and death animations are looked up in each
        // outfit's model too.
        if (item.type == ItemType::outfit)
            CheckAnimations(audit, *item.characterModel->Get<Model>(), hero, skills);
    });
}

} // namespace

void CheckCharacters(Audit& audit)
{
    audit.ForEach<Character>([&](const Character& character) {
        CheckBody(audit, character);
        CheckStats(audit, character);
        CheckAnimations(audit, *character.characterModel, character, character.object->Get<StatList>()->skills);
    });
    audit.ForEach<TestBotIntellect>([&](const TestBotIntellect& bot) { CheckBot(audit, bot); });
    // The hero is reached through the player's `characterClass`. It has already had the general
    // checks in the first pass if its template is among those visited; this adds the rules that
    // depend on equipment.
    audit.ForEach<PlayerIntellect>([&](const PlayerIntellect& player) { CheckHero(audit, *player.characterClass); });
}
