#include "combat/Action.h"
#include "combat/Projectile.h"
#include "combat/Scaling.h"
#include "combat/Skill.h"
#include "content/Audit.h"
#include "core/StatList.h"
#include "world/Intellects/TestBotIntellect.h"

#include <span>

namespace {

void CheckSkill(Audit& audit, const Skill& skill)
{
    audit.ExpectField(!skill.actions.empty(), skill, "actions", "a skill needs at least one");
    audit.ExpectField(!((skill.ultimate || skill.dash) && skill.cycleActions && skill.actions.size() > 1), skill,
                      "cycleActions", "an ultimate or a dash that cycles over several steps never ends");
}

/// The bot goes on to its next choice when its pause is over and its lock too. A pause that ends first is never seen,
/// and the bot strikes again at once. Only a step that ends the chain pauses the bot, so of a skill that cycles, only
/// its last step counts: the pause of any other is never used.
void CheckBotPause(Audit& audit, const Skill& skill)
{
    const std::span<const Ref<Action>> steps = skill.actions;
    for (const Ref<Action>& action : skill.cycleActions && !steps.empty() ? steps.last(1) : steps) {
        // The action's own speed stretches its lock. The caster's attack speed shortens both, while the skill takes
        // that bonus.
        const float lock = DividedBy(action ? action->lockTime : 0, action ? action->actionSpeedMod : 1);
        if (!action || action->botPauseTime <= 0 || action->botPauseTime >= lock)
            continue;
        const std::string lockText = action->actionSpeedMod == 1 ? fmt::format("{}", lock)
                                                                 : fmt::format("{} (with its actionSpeedMod of {})",
                                                                               lock, action->actionSpeedMod);
        // Point at whichever of the two the foe's own file changed.
        if (audit.WritesOwn(*action, "lockTime") && !audit.WritesOwn(*action, "botPauseTime"))
            audit.ExpectField(false, *action, "lockTime",
                              fmt::format("{} is longer than the botPauseTime of {}, so the bot does not pause",
                                          lockText, action->botPauseTime));
        else
            audit.ExpectField(false, *action, "botPauseTime",
                              fmt::format("{} is shorter than the lockTime of {}, so the bot does not pause",
                                          action->botPauseTime, lockText));
    }
}

void CheckAction(Audit& audit, const Action& action)
{
    if (!action.projectile)
        return;
    const Projectile& shot = *action.projectile;
    const bool isTurned = action.projectileCount > 1 || action.startAngle != 0 || action.startHeightAngle != 0;
    audit.ExpectField(!isTurned || shot.projectileFx, action, "projectile",
                      "its shot needs a projectileFx, or the fan collapses");
    if (shot.hitsPerSecondBase > 0 && !shot.launchChildProjectileEveryHitTick)
        audit.ExpectField(action.projectilesShotgun, action, "projectilesShotgun",
                          "a field hits only once unless this is set");
}

void CheckShot(Audit& audit, const Projectile& shot)
{
    audit.ExpectField(shot.projectileFx != shot.object, shot, "projectileFx", "must be a child");
    audit.ExpectField(shot.lifeTime > 0 || shot.liveUntilOwnerDies, shot, "lifeTime",
                      "needs to be above 0, or a miss flies for ever");
}

} // namespace

void CheckSkills(Audit& audit)
{
    audit.ForEach<Skill>([&](const Skill& skill) { CheckSkill(audit, skill); });
    audit.ForEach<TestBotIntellect>([&](const TestBotIntellect& bot) {
        for (const Ref<Skill>& skill : bot.object->Get<StatList>()->skills)
            if (skill)
                CheckBotPause(audit, *skill);
    });
    audit.ForEach<Action>([&](const Action& action) { CheckAction(audit, action); });
    audit.ForEach<Projectile>([&](const Projectile& shot) { CheckShot(audit, shot); });
}
