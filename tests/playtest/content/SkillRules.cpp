#include "combat/Action.h"
#include "combat/Projectile.h"
#include "combat/Skill.h"
#include "content/Audit.h"

namespace {

void CheckSkill(Audit& audit, const Skill& skill)
{
    audit.Expect(!skill.actions.empty(), skill, "has no actions");
    audit.Expect(!((skill.ultimate || skill.dash) && skill.cycleActions && skill.actions.size() > 1), skill,
                 "an ultimate or a dash that cycles over several steps never ends");
}

void CheckAction(Audit& audit, const Action& action)
{
    if (!action.projectile)
        return;
    const Projectile& shot = *action.projectile;
    const bool isTurned = action.projectileCount > 1 || action.startAngle != 0 || action.startHeightAngle != 0;
    audit.Expect(!isTurned || shot.projectileFx, action, "its shot needs a projectileFx, or the fan collapses");
    if (shot.hitsPerSecondBase > 0 && !shot.launchChildProjectileEveryHitTick)
        audit.Expect(action.projectilesShotgun, action, "its field hits only once unless projectilesShotgun is set");
}

void CheckShot(Audit& audit, const Projectile& shot)
{
    audit.Expect(shot.projectileFx != shot.object, shot, "its projectileFx must be a child");
    audit.Expect(shot.lifeTime > 0 || shot.liveUntilOwnerDies, shot, "needs a lifeTime, or a miss flies for ever");
}

} // namespace

void CheckSkills(Audit& audit)
{
    audit.ForEach<Skill>([&](const Skill& skill) { CheckSkill(audit, skill); });
    audit.ForEach<Action>([&](const Action& action) { CheckAction(audit, action); });
    audit.ForEach<Projectile>([&](const Projectile& shot) { CheckShot(audit, shot); });
}
