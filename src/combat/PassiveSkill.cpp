/*
 * Decides when a passive skill fires and builds the shot that its owner then launches. A skill
 * with any event flag waits for OnHitEffect or OnDeathEffect; one without runs on the timer in
 * OnFrame. Both ways end in Fire and share nextFireTime, though a death ignores it. Nothing fires
 * until SetPassive has given it an owner.
 */
#include "combat/PassiveSkill.h"

#include "combat/Character.h"
#include "combat/Projectile.h"
#include "combat/Scaling.h"
#include "core/Format.h"
#include "core/LocalizationManager.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace {

constexpr float retryTime = 0.2f;

} // namespace

void PassiveSkill::OnHitEffect(Ref<Object> target)
{
    if (Time::Now() <= nextFireTime || !owner || owner->dead || !RollChance())
        return;
    Fire(target);
    if (cooldown > 0)
        nextFireTime = Time::Now() + cooldown;
}

void PassiveSkill::OnDeathEffect(Ref<Object> target)
{
    if (owner && RollChance())
        Fire(target);
}

std::string PassiveSkill::GetInfo(int playerRank, float playerMod) const
{
    const auto word = [](std::string_view key) { return Localize(key, StringCollection::System); };
    // A damageValue of 2 at rank 3 with a factor of 1.5 shows as 9.
    const float shownDamage = damageValue * static_cast<float>(playerRank) * playerMod;
    const std::pair<std::string_view, std::string> parameters[] = {
        {"[param_chance]", FormatWhole(chance) + "% " + word("passive_chance")},
        {"[param_damage]", FormatWhole(shownDamage) + " " + word("passive_damage")},
        {"[param_damageMod]", FormatWhole(damageModifier * 100) + "% " + word("passive_power")},
        {"[param_cooldown]", FormatWhole(cooldown) + " " + word("passive_seconds")},
        {"[param_specialValue]", FormatWhole(specialValue)},
    };

    std::string text = Localize(description, StringCollection::Descriptions);
    for (const auto& [placeholder, value] : parameters)
        text = ReplaceAll(std::move(text), placeholder, value);
    return text;
}

void PassiveSkill::OnStart()
{
    // The random part counts only if x is above 0; otherwise the skill is ready at once.
    if (startingCd.x > 0)
        nextFireTime = Time::Now() + startingCd.x + Random::Float(0, startingCd.y);
}

void PassiveSkill::OnFrame()
{
    if (ListensForEvents() || Time::Now() <= nextFireTime || !owner || owner->dead)
        return;

    float wait = cooldown + Random::Float(0, maxRandomCooldown);
    // With a wait of 6, a modifier of 0.5 and rank 4 this gives 6 / (1 + 2) = 2 seconds. Rank 0
    // changes nothing.
    if (powerUpCooldown)
        wait = DividedBy(wait, 1 + cooldownPowerUpMod * static_cast<float>(rank));
    // Set before Fire, because Fire replaces it with a short retry when no target is in reach. The
    // other order would overwrite the retry with the full wait.
    nextFireTime = Time::Now() + wait;
    Fire({});
}

bool PassiveSkill::ListensForEvents() const
{
    return castOnHit || castOnGotHit || castOnKill || castOnDie || castOnDash;
}

bool PassiveSkill::RollChance() const
{
    // 0 or less means always, not never. A chance of 25 passes on a roll of 25 or lower.
    return chance <= 0 || chance >= 100 || chance >= static_cast<float>(Random::Int(0, 100));
}

void PassiveSkill::Fire(Ref<Object> hitTarget)
{
    if (!projectile)
        return;

    const Vec3 ownerPosition = owner->object->Position();
    // Without castOnRandomTarget the owner itself is the target, at distance 0 and so within any
    // reach that is not negative.
    Ref<Object> target = castOnRandomTarget ? owner->GetRandomTarget() : owner->object;
    // The event's target only replaces one already found. If the random search came back empty,
    // the shot is not fired.
    if (target && hitTarget)
        target = hitTarget;
    if (!target || Distance(ownerPosition, target->Position()) > maxDistance) {
        nextFireTime = Time::Now() + retryTime;
        return;
    }

    // A powerUpMod of 0.1 at rank 3 gives 1.3, which scales both the power factor and the flat
    // damage below.
    const float growth = powerUpDamage ? 1 + powerUpMod * static_cast<float>(rank) : 1;
    // This moves only the place where the shot appears; the target passed on, and the distance
    // check above, stay the same.
    const Vec3 point = alwaysCastOnSelfPosition ? ownerPosition : target->Position();
    owner->FireProjectile({.projectile = projectile,
                           .position = point + Axis::up * startHeight,
                           .rotation = projectile->object->Rotation(),
                           .damageMod = damageModifier * growth,
                           .specialValue = specialValue,
                           .fixedDamageValue = damageValue * growth,
                           .target = target,
                           .passiveSkill = true});
}
