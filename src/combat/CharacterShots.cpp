/*
 * Turns an action into launched projectiles. FireVolley fills one Shot with what the volley
 * shares, then rewrites its yaw and delay for each place in the fan and passes it to
 * FireProjectile. That instantiates the projectile, scales it and builds a Launch from the
 * character's stats, with crit and dispersion rolled anew per projectile. Stats are read at this
 * moment, also for shots that leave with a delay.
 */
#include "combat/Character.h"

#include "combat/Action.h"
#include "combat/HitBox.h"
#include "combat/Projectile.h"
#include "combat/Scaling.h"
#include "combat/Skill.h"
#include "core/Rating.h"
#include "core/StatList.h"
#include "platform/scene/Random.h"

namespace {

constexpr int volleyIdDigits = 4;
constexpr int mostCertainCritLevels = 5;
// Above zero, so that a crit chance of 0 fails the roll.
constexpr float lowestCritRoll = 0.1f;
constexpr float dashPushDivisor = 10;

/// Where and when one shot of a fan leaves.
struct FanPlace {
    int yaw = 0;
    int delaySteps = 0;
};

// Both fans by example. Five shots with a start angle of 30 and a step of 15 sweep 60, 45, 30, 15,
// 0, one delay step apart. Without a start angle, five shots at a step of 10 take yaws 0, 10, -10,
// 20, -20 with delay steps 0, 0, 1, 1, 2, so the second pair's right shot leaves together with the
// first pair's left one.
FanPlace PlaceInFan(const Action& action, int index)
{
    if (action.projectileCount < 2)
        return {};
    if (action.projectileStartAngle != 0)
        return {2 * action.projectileStartAngle - index * action.projectileAngle, index};

    // An odd fan has a shot down the middle. The others open in pairs, right before left.
    const int paired = index - action.projectileCount % 2;
    if (paired < 0)
        return {};
    const int pair = paired / 2 + 1;
    const int yaw = pair * action.projectileAngle;
    return paired % 2 == 0 ? FanPlace{yaw, pair - 1} : FanPlace{-yaw, pair};
}

std::string NewVolleyId()
{
    std::string id;
    for (int i = 0; i < volleyIdDigits; ++i)
        id += static_cast<char>('0' + Random::Int(0, 10));
    return id;
}

Vec3 RollDispersion(float reach)
{
    return {Random::Float(-reach, reach), 0, Random::Float(-reach, reach)};
}

// A dashForce of (20, 0.5) gives 20 / (0.5 * 10) = 4. A zero y gives no push, which keeps the
// division defined.
float DashPush(const Action& action)
{
    const bool pushes = action.passForceToMelee && action.dashForce.y != 0;
    return pushes ? action.dashForce.x / (action.dashForce.y * dashPushDivisor) : 0;
}

} // namespace

void Character::FireVolley(Skill& skill, Action& action)
{
    if (!action.projectile)
        return;

    // Size stretches the distance ahead but not startHeight.
    const Vec3 ahead = castPoint->Forward() * action.startPoint * Size();
    Shot shot{.projectile = action.projectile,
              .position = castPoint->Position() + ahead + Axis::up * action.startHeight,
              .rotation = castPoint->Rotation(),
              .damageMod = action.actionDamageMod,
              .target = LivingTarget(),
              .action = action,
              .skill = skill,
              .slashRot = action.slashRot,
              .pitch = -action.startHeightAngle,
              .projectileID = action.projectilesShotgun ? "" : NewVolleyId()};
    // A count of zero or less still fires one shot, at yaw 0 and without delay.
    for (int i = 0; i < std::max(action.projectileCount, 1); ++i) {
        const FanPlace place = PlaceInFan(action, i);
        shot.yaw = static_cast<float>(place.yaw);
        shot.delay = DividedBy(static_cast<float>(place.delaySteps) * action.projectileDelay, action.actionSpeedMod);
        FireProjectile(shot);
    }
}

Ref<Object> Character::LivingTarget()
{
    // Drops a dead target from the character itself, so later shots do not find it either. A
    // target without an owner is kept.
    if (targetObj && targetObj->owner && targetObj->owner->dead)
        targetObj = {};
    return targetObj ? targetObj->object : Ref<Object>{};
}

void Character::FireProjectile(const Shot& shot)
{
    if (!shot.projectile)
        return;

    Projectile& projectile = *Instantiate(shot.projectile, shot.position, shot.rotation);
    if (projectile.attachToSource)
        projectile.object->SetParent(castPoint);
    projectile.id = shot.projectileID;
    ScaleShot(shot, projectile);

    Launch launch = LaunchFor(shot, projectile);
    // RollCrit also writes the crit level into the projectile, so it runs once per shot and before
    // SetProjectile.
    launch.damageValue = DamageFactor(shot) * RollCrit(projectile) * stats->power;
    if (shot.action)
        projectile.dispersionVector = RollDispersion(shot.action->projectileDispersion);
    projectile.SetTarget(shot.target);
    projectile.Project();
    // Fixed damage takes the skill factors but neither crit nor power.
    projectile.fixedDamageValue = DamageFactor(shot) * shot.fixedDamageValue;
    projectile.SetProjectile(launch);
}

void Character::ScaleShot(const Shot& shot, const Projectile& projectile) const
{
    // Size counts twice for melee: at 1.2 a melee shot is scaled by 1.44, a ranged one by 1.2.
    float scale = projectile.melee ? Size() * Size() : Size();
    if (shot.action)
        scale *= shot.action->startSize;
    if (projectile.aoe)
        scale *= PercentFactor(stats->aoeRange);
    projectile.object->ScaleBy(scale);
}

Launch Character::LaunchFor(const Shot& shot, const Projectile& projectile)
{
    Launch launch{.owner = this,
                  .damageMod = shot.damageMod,
                  .masteryValue = MasteryFactor(projectile.elementType),
                  .specialValue = shot.specialValue,
                  .backstabValue = stats->backstabDamage,
                  .durationBonus = RatingFactor(stats->abilityDuration),
                  .damageToCondition = PercentFactor(stats->damageToCondition),
                  .statusBuildup = PercentFactor(stats->statusBuildup),
                  .statusDuration = stats->statusDuration,
                  .shadowWarrior = stats->shadowWarrior,
                  .slashRot = shot.slashRot,
                  .mainRot = shot.yaw,
                  .heightRot = shot.pitch,
                  .delay = shot.delay};
    if (!projectile.melee) {
        launch.rangeBonus = PercentFactor(stats->projectileRange);
        launch.projectileSpeedBonus = RatingFactor(stats->projectileSpeed);
    }
    if (!shot.action)
        return launch;

    const Action& action = *shot.action;
    launch.impactMod = action.actionImpactMod;
    launch.bonusForce = DashPush(action);
    if (isPlayer) {
        // Heavy, slow actions fill more: damage 2 at speed 0.5 weighs 4, damage 1 at speed 1
        // weighs 1.
        const float weight = DividedBy(action.actionDamageMod, action.actionSpeedMod);
        launch.limitValue = limitGainStandart * weight * action.actionLimitMod;
    }
    if (projectile.melee) {
        launch.speedMod = action.actionSpeedMod * (shot.skill ? AttackSpeedFor(*shot.skill) : 1);
        if (shot.skill && shot.skill->skillType == SkillType::attack)
            launch.rangeBonus = PercentFactor(stats->meleeRange);
    }
    return launch;
}

float Character::MasteryFactor(ElementType type) const
{
    if (type == ElementType::physical || type == ElementType::absolute)
        return 1;
    const float factor = RatingFactor(stats->Mastery(type) + stats->elementalDamage);
    // The lower bound is applied last, so it wins over the upper one, and the factor cannot go
    // below zero.
    return std::max({std::min(factor, masteryStandart.y), masteryStandart.x, 0.0f});
}

float Character::DamageFactor(const Shot& shot) const
{
    float factor = shot.passiveSkill ? PercentFactor(stats->passiveSkillPower) : 1;
    if (shot.skill && shot.skill->skillType == SkillType::ability)
        factor *= RatingFactor(stats->abilityDamage) * (shot.skill->ultimate ? ultimateMod : 1);
    return factor;
}

/// Every full hundred of chance is a certain level, and the rest is rolled for one more. Returns the factor on damage.
float Character::RollCrit(Projectile& projectile) const
{
    if (!projectile.canCrit)
        return 1;

    float chance = stats->critChance;
    int level = 0;
    // A chance of 250 gives two levels and leaves 50 to roll for a third. At exactly 100 the loop
    // stops, and the roll, at most 100, succeeds. The cap still leaves the roll to come, so level
    // 6 is the highest.
    for (; chance > 100 && level < mostCertainCritLevels; ++level)
        chance -= 100;
    if (chance >= Random::Float(lowestCritRoll, 100))
        ++level;

    projectile.crit = level;
    projectile.critFxPlay = level > 0;
    return level > 0 ? stats->critDamage * static_cast<float>(level) : 1;
}
