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

constexpr Vec2 usualSpeeds{30, 250};
constexpr float leastCheckRadius = 30;
constexpr float healthRestoredInBase = 999;
constexpr std::array stunStates{"stunFront1", "stunBack1"};

bool IsUnder(const Object& object, Ref<Object> ancestor)
{
    return ancestor && object.IsWithin(*ancestor);
}

void CheckTurningPart(Audit& audit, const Character& character, const Object& part)
{
    audit.Expect(IsUnder(part, character.charObj), character,
                 fmt::format("'{}' is not under charObj, so it will not turn", part.name));
    audit.Expect(!IsUnder(part, character.hitboxObj) && !IsUnder(part, character.modelSlot), character,
                 fmt::format("'{}' is under hitboxObj or modelSlot, which get emptied", part.name));
}

void CheckBody(Audit& audit, const Character& character)
{
    int hitBoxes = 0;
    character.object->ForEachInTree<HitBox>([&](const HitBox& hitBox) {
        ++hitBoxes;
        CheckTurningPart(audit, character, *hitBox.object);
        audit.Expect(hitBox.owner.Get() == &character, hitBox, "its owner is not the character above it");
    });
    audit.Expect(hitBoxes > 0, character, "has no hit box");
    CheckTurningPart(audit, character, *character.castPoint);
    audit.Expect(character.castPoint->ChildCount() == 0, character, "castPoint has children, which a cancel removes");
    if (const Ref<ObjectShaker> shaker = character.object->Get<ObjectShaker>())
        audit.Expect(shaker->objTransform && shaker->objTransform != character.object, character,
                     "its ObjectShaker needs a child as objTransform, or it pins the character in place");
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
    audit.Expect(IsUsualSpeed(stats.moveSpeed) && (!isBot || IsUsualSpeed(stats.attackSpeed)), character,
                 "moveSpeed and attackSpeed are percentages, near 100");
    if (character.isBoss || character.useDamageTakenThresholdStat)
        audit.Expect(stats.damageThresholdPercentFromMaxHp > 0, character,
                     "needs damageThresholdPercentFromMaxHp above 0, or nothing hurts it");
}

void CheckState(Audit& audit, const Model& model, std::string_view state, const Component& user)
{
    const Ref<Animator> animator = model.object->Get<Animator>();
    if (!state.empty() && !(animator && animator->HasState(state)))
        audit.Expect(false, user, fmt::format("{} has no animator state '{}'", audit.PlaceOf(*model.object), state));
}

void CheckAnimations(Audit& audit, const Model& model, const Character& character, std::span<const Ref<Skill>> skills)
{
    for (const char* state : stunStates)
        CheckState(audit, model, state, character);
    CheckState(audit, model, character.dieAnimationName, character);
    for (const Ref<Skill>& skill : skills) {
        if (!skill)
            continue;
        for (const Ref<Action>& action : skill->actions) {
            CheckState(audit, model, action->animationName, *action);
            CheckState(audit, model, action->precastAnimationName, *action);
        }
    }
}

void CheckBotSkills(Audit& audit, const TestBotIntellect& bot)
{
    const std::vector<Ref<Skill>>& skills = bot.object->Get<StatList>()->skills;
    std::vector<int> slots = bot.MainSkillIndex;
    slots.insert(slots.end(), bot.MixupSkillIndex.begin(), bot.MixupSkillIndex.end());
    slots.insert(slots.end(), bot.SpecialSkillIndex.begin(), bot.SpecialSkillIndex.end());
    if (bot.canDash)
        slots.push_back(bot.dashIndex);
    if (bot.counterMelee)
        slots.push_back(bot.counterIndex);
    if (bot.buffIndex >= 0)
        slots.push_back(bot.buffIndex);

    for (const int slot : slots)
        audit.Expect(static_cast<bool>(EntryOrNone(skills, slot)), bot,
                     fmt::format("uses skill {}, which its StatList does not have", slot));
    for (const Ref<Skill>& skill : skills)
        audit.Expect(!skill || (IsUnder(*skill->object, bot.object) && skill->object->IsActive()), bot,
                     "its skills must be its own active children, or they never recharge");
}

void CheckBot(Audit& audit, const TestBotIntellect& bot)
{
    audit.Expect(bot.Serial() < bot.object->Get<Character>()->Serial(), bot,
                 "the bot must be listed before its Character");
    if (bot.dummy)
        return;
    audit.Expect(bot.range.y > bot.range.x, bot, "needs a range, the nearer distance first");
    audit.Expect(bot.checkRadius >= leastCheckRadius, bot, "its checkRadius does not cover a room");
    CheckBotSkills(audit, bot);
}

/// Any outfit may have to play any weapon's and any rune's skills.
void CheckHero(Audit& audit, const Character& hero)
{
    audit.Expect(hero.object->Get<StatList>()->hp < healthRestoredInBase, hero,
                 "has more health than the base restores");
    std::vector<Ref<Skill>> skills;
    audit.ForEach<Equipment>([&](Equipment& item) {
        for (const Ref<StatList>& stats : DataField<std::vector<Ref<StatList>>>(item, "rankStats"))
            skills.insert(skills.end(), stats->skills.begin(), stats->skills.end());
    });
    audit.ForEach<Equipment>([&](const Equipment& item) {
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
    audit.ForEach<PlayerIntellect>([&](const PlayerIntellect& player) { CheckHero(audit, *player.characterClass); });
}
