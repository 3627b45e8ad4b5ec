/*
 * Turns an overlap into a hit and carries out the end of a shot. DoEffect filters what was
 * touched, and Strike then settles backstab and block, deals damage and status, pushes, shows the
 * effects and counts the hit. targetList holds those already struck, which keeps a lasting overlap
 * from hitting in every call. CountHit may lead through SetDeathQueue to Die, so it has to come
 * last in a strike. Deflect turns a shot back on its shooter by swapping the owner and aiming it
 * anew.
 */
#include "combat/Projectile.h"

#include "combat/Character.h"
#include "combat/Effects.h"
#include "combat/HitBox.h"
#include "combat/Influence.h"
#include "combat/SpecialFx.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "platform/content/Content.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace {

constexpr float volleyMemory = 1;
constexpr float blockOriginDistance = 10; ///< Far enough behind a shot that only its direction counts.
constexpr float critImpact = 2;
constexpr float backstabImpact = 1.3f;
constexpr float softenedPush = 0.4f;
constexpr float deflectRankShare = 0.5f;
constexpr float summonHeight = 1;

// How far toward the camera the effects of a hit lie, which decides what covers what.
constexpr float frontFxDistance = 5.5f;
constexpr float hitFxDistance = 5;
constexpr float backFxDistance = 4.5f;

Ref<Influence> StatusOf(ElementType element)
{
    switch (element) {
    case ElementType::fire:
        return Content::Load<Influence>("Prefabs/Influences/burn");
    case ElementType::lightning:
        return Content::Load<Influence>("Prefabs/Influences/shock");
    case ElementType::ice:
        return Content::Load<Influence>("Prefabs/Influences/frost");
    case ElementType::poison:
        return Content::Load<Influence>("Prefabs/Influences/poison");
    case ElementType::black:
        return Content::Load<Influence>("Prefabs/Influences/curse");
    default:
        return {};
    }
}

// The level counts from 1, and 0 would wrap round to a huge index, so callers check for a crit
// first. Levels above 3 share the last effect: 5 is cut to 3 and gives index 2.
Ref<Object> CritEffect(int level)
{
    constexpr std::array byLevel{"SpecialFX/critFx", "SpecialFX/critFx2", "SpecialFX/critFx3"};
    return Content::Load(byLevel[std::min<size_t>(level, byLevel.size()) - 1]);
}

/// 1 when the object has its back straight to the point, -1 when it faces it.
float BackTurnedTo(const Object& hitObject, const Vec3& point)
{
    return glm::dot(Normalized(hitObject.Position() - point), hitObject.Forward());
}

} // namespace

void Projectile::OnOverlap(Object& other)
{
    if (canHit)
        DoEffect(other);
}

void Projectile::DoEffect(Object& other)
{
    // Past this check the owner is known to exist; TryDeflect, IsValidTarget and Strike use it
    // without asking again.
    if (!IsHitting())
        return;
    // Comes before the search for a hit box, because a touched projectile need not have one. A
    // shot that was itself deflected deflects no others.
    if (deflect && !deflected)
        TryDeflect(other);

    const Ref<HitBox> hitBox = other.Get<HitBox>();
    if (!hitBox || !hitBox->owner || hitBox->owner->dead || std::ranges::count(targetList, hitBox->owner) > 0)
        return;
    // The claim is made before the target is judged, so the order of the two calls matters: a
    // target that turns out invalid is still taken for the volley.
    if (ClaimForVolley(*hitBox->owner) && IsValidTarget(*hitBox->owner))
        Strike(*hitBox);
}

bool Projectile::IsHitting() const
{
    if (!active || ignoreTargets || !owner)
        return false;
    const float now = Time::Now();
    // A shot with a speed burst does no harm while it is still waiting for homingDelay.
    if (speedBurstAfterHomingDelay > 0 && now < homingDelay)
        return false;
    return IsZero(hitboxTime) || (hitboxTime.x < now && now < hitboxTime.y);
}

void Projectile::TryDeflect(const Object& other)
{
    const Ref<Projectile> shot = other.Get<Projectile>();
    if (shot && shot->canBeDeflected && !shot->melee && shot->owner && shot->owner->faction != owner->faction)
        shot->Deflect(owner);
}

bool Projectile::IsValidTarget(const Character& target) const
{
    if (target.GetIFrame() && !ignoreIFrame)
        return false;
    // targetSelf admits the owner even when targetAllies is off, though the owner shares its own
    // faction.
    return (target.faction == owner->faction ? targetAllies : targetFoes) || (targetSelf && &target == owner.Get());
}

/// False when another shot of the volley has touched the target first, whether or not it did any harm.
bool Projectile::ClaimForVolley(Character& target) const
{
    // A shot without an id belongs to no volley and leaves no mark on the target.
    if (id.empty())
        return true;
    if (std::ranges::count(target.projectileIDs, id) > 0)
        return false;
    target.projectileIDs.push_back(id);
    // Each target has a single timer, so a claim by another volley starts it again.
    target.projectileIDTimer = volleyMemory;
    return true;
}

void Projectile::Strike(HitBox& hitBox)
{
    // Replaces dieTime outright, so a hit can lengthen the remaining life as well as shorten it.
    if (maxLifeTimeAfterHit > 0)
        dieTime = Time::Now() + maxLifeTimeAfterHit;

    const bool backstab = IsBackstab(*hitBox.object);
    const bool blocked = IsBlocked(hitBox);
    bool shielded = false;
    // A block keeps off the mark, the damage and the status. The push, the effects and the
    // counting below still happen.
    if (!blocked) {
        if (markTarget) {
            owner->targetObj = hitBox;
            owner->targetObjTimer = markTargetTime;
        }
        const float rangeFactor = RangeFactor(*hitBox.object);
        if (!noDamage)
            shielded = DealDamage(hitBox, rangeFactor, backstab);
        if (elementPower > 0 || influence)
            ApplyStatus(hitBox, rangeFactor);
    }

    if (impactValue > 0)
        Push(hitBox, blocked || shielded);
    OnHit(*hitBox.object, *hitBox.owner->object, blocked, shielded, backstab);
    // With dieOnHit this may destroy the shot, whose position and rotation the steps above still
    // read.
    CountHit(*hitBox.owner);
}

bool Projectile::IsBackstab(const Object& hitObject) const
{
    // A detectBackFrontValue of 0.5 accepts blows within 60 degrees of straight from behind, as
    // the cosine of 60 degrees is 0.5. Melee is judged from where the blow started, a flying shot
    // from where it is now.
    return canBackstab && BackTurnedTo(hitObject, melee ? startPosition : object->Position()) > detectBackFrontValue;
}

bool Projectile::IsBlocked(const HitBox& hitBox) const
{
    if (unblockable || !hitBox.owner->isBlocking())
        return false;
    // Seen from its own position, a shot that has already passed the target's centre would seem to
    // come from the other side. Moving the origin back along the flight keeps the block judged by
    // direction.
    const Vec3 origin =
        melee ? owner->object->Position() : object->Position() - object->Forward() * blockOriginDistance;
    return BackTurnedTo(*hitBox.object, origin) < -detectBackFrontValue;
}

float Projectile::RangeFactor(const Object& hitObject) const
{
    if (damageOverRange.empty())
        return 1;
    const float distance = Distance(startPosition, hitObject.Position());
    // The bands must be sorted by rising distance, since the first that fits wins. With (5, 1),
    // (10, 0.6) and (15, 0.3), a distance of 7 gives 0.6, and 20 falls through to the last factor,
    // 0.3.
    for (const Vec2& band : damageOverRange)
        if (distance <= band.x)
            return band.y;
    return damageOverRange.back().y;
}

/// True when the target's shield has outlasted the hit.
bool Projectile::DealDamage(const HitBox& hitBox, float rangeFactor, bool backstab)
{
    // A multiplier of 1.5 on 20 + 10 damage at a range factor of 0.5 gives 22.5, and a
    // backstabValue of 2 makes it 45. A crit does not raise the amount here; it is passed on as
    // critType.
    float amount = damageMultiplier * (damageValue + fixedDamageValue) * hitBox.damageModifier * rangeFactor;
    if (backstab)
        amount *= backstabValue;
    // Comes on top of backstabValue, and also changes frontal blows of shots that could backstab.
    if (shadowWarriorMod && canBackstab)
        amount *= backstab ? shadowWarriorBackstabDamageMod : shadowWarriorFrontalDamageMod;

    // Asked with the final amount and before DoDamage, as the answer decides whether the impact is
    // passed on at all.
    const bool shielded = hitBox.owner->isShielded(amount);
    // Crit and backstab multiply: a totalImpact of 10 at full range becomes 10 * 2 * 1.3 = 26.
    const float impact = totalImpact * rangeFactor * (crit > 0 ? critImpact : 1) * (backstab ? backstabImpact : 1);
    hitBox.owner->DoDamage({.amount = amount,
                            .woundPercent = woundPercent,
                            .impact = shielded ? 0 : impact,
                            .type = elementType,
                            .triggerDelay = true,
                            .isHit = true,
                            .isBackstab = backstab,
                            .critType = crit,
                            .hitman = owner,
                            .vampiricModifier = vampiricMultiplier,
                            .additionalVampirism = additionalVampirism,
                            .damageToConditionMod = damageToConditionMod,
                            .ignoreStunImmunity = ignoreStunImmunity,
                            .ignorePassives = ignoreTargetsPassives,
                            .forcedRegenDelayTime = forcedRegenDelayTime});
    if (limitMultiplier != 0)
        owner->GetLimit(limitMultiplier * limitValue);
    return shielded;
}

void Projectile::ApplyStatus(const HitBox& hitBox, float rangeFactor)
{
    Character& target = *hitBox.owner;
    const float susceptibility = target.GetResist(elementType) * (target.isBoss ? elementPowerBossMultiplier : 1);
    // Every factor scales the charge, so a resist of 0 leaves none. An elementPower of 40 with a
    // range factor of 0.5 and a resist of 0.8 gives 16 when the others are 1.
    const float charge = elementPower * statusPowerMod.x * rangeFactor * susceptibility * hitBox.damageModifier;
    // Without an influence of its own the shot applies the one that belongs to its element, with a
    // value of 0 and without durationBonus.
    if (!influence) {
        target.AddInfluence(StatusOf(elementType), 0, charge, statusPowerMod.y, influenceTime);
        return;
    }

    // An influenceValue of 5 with 20 damage at a multiplier of 1.5 passes on 35, and a
    // specialValue of 10 can raise that to 45.
    const float value = influenceValue + (passDamageToInfluence ? damageValue * damageMultiplier : 0) +
                        (passSpecialValueToInfluence ? specialValue : 0);
    target.AddInfluence(influence, value, charge, statusPowerMod.y * durationBonus, influenceTime);
}

void Projectile::Push(const HitBox& hitBox, bool softened)
{
    float force = hitForceValue * (softened ? softenedPush : 1);
    if (melee && meleeForceMaxDistance > 0) {
        const float distance = Distance(startPosition, hitBox.owner->object->Position());
        // At a scale of 1 and a limit of 4, a target 8 away from the start gets half the force.
        // The absolute value keeps the limit positive when the scale is negative.
        if (distance > meleeForceMaxDistance * std::abs(object->LocalScale().y))
            force *= meleeForceMaxDistance / distance;
    }
    // A blast pushes away from its centre, and other hits push along the flight.
    const Vec3 direction = blastImpact ? Normalized(hitBox.object->Position() - object->Position()) : object->Forward();
    hitBox.owner->PushBack(direction, force);
}

void Projectile::CountHit(Character& target)
{
    targetList.emplace_back(target);
    // The check on deathQueue keeps a second hit from starting the delay over.
    if (dieOnHit && !deathQueue)
        SetDeathQueue();
    // Loads the timer in z with the duration in y; RunSlowdown then counts it down and applies the
    // factor in x.
    projectileSlowdownOnHit.z = projectileSlowdownOnHit.y;
    if (Time::Now() > nextOnHitEffect)
        onHitFxReady = true;

    // A shot that has died of this hit has no frame left in which to set the passives off.
    if (IsDestroyed())
        TriggerOnHitPassives();
}

void Projectile::OnHit(const Object& hitObject, Object& parent, bool blocked, bool shielded, bool backstab)
{
    const auto show = [&](auto effect, float distance) {
        const Ref<Object> holder = &hitObject == object.Get() ? nullptr : &parent;
        PlaceEffect(effect, TowardCamera(hitObject.Position(), distance), VisualRotation(), holder);
    };
    // A held-off hit shows its own effect and none of those for a hit, a crit, a backstab or
    // vampirism.
    if (shielded || blocked) {
        show(Content::Load(shielded ? "SpecialFX/shieldHitFx" : "SpecialFX/blockFx"), frontFxDistance);
        return;
    }

    show(hitFx, hitFxDistance);
    if (crit > 0 && critFxPlay)
        show(CritEffect(crit), frontFxDistance);
    if (backstab)
        show(Content::Load("SpecialFX/backstabFx"), backFxDistance);
    if (additionalVampirism > 0 && owner) {
        const Vec3 position = TowardCamera(owner->object->Position(), backFxDistance);
        PlaceEffect(Content::Load("SpecialFX/vampirismFx"), position, {}, owner->object);
    }
}

Quat Projectile::VisualRotation() const
{
    return (projectileFx ? projectileFx : object)->Rotation();
}

void Projectile::Deflect(Ref<Character> newOwner)
{
    if (!owner)
        return;

    // The old owner is kept as shooter, because the damage factors and the new aim depend on the
    // one who fired, not on the one who deflected.
    const Character& shooter = *std::exchange(owner, newOwner);
    projectileSpeedMod *= deflectSpeedMod;
    damageValue *= shooter.isBoss ? deflectDamageModBoss : deflectDamageMod;
    // The rank bonus can only raise the damage: a rankBonusHp of 3 gives 1.5, while 1 would give
    // 0.5 and is lifted to 1.
    damageValue *= std::max(shooter.rankBonusHp * deflectRankShare, 1.0f);
    deflected = true;

    object->LookAt(shooter.object->Position());
    // The homing goals have to follow the turn, or Steer would bring the shot back to its former
    // target.
    if (homingToTarget)
        homingTarget = shooter.object;
    if (homingToDestination)
        destinationPoint = shooter.object->Position();
    Project();
    if (projection)
        projection->SetActive(false);

    const Ref<Object> flash =
        PlaceEffect(Content::Load("SpecialFX/deflectFx"), object->Position(), VisualRotation(), object);
    flash->ScaleBy(object->LocalScale().y);
}

void Projectile::SetDeathQueue()
{
    // Set before the delay is chosen, because HasExpired lets a shot without a lifeTime die only
    // when this flag is up. With a dieDelay, OnFrame calls Die later.
    deathQueue = true;
    if (dieDelay > 0)
        dieTime = Time::Now() + dieDelay;
    else
        Die();
}

void Projectile::Die()
{
    // Age, a wall and its owner's death may all come in one frame.
    if (IsDestroyed())
        return;

    active = false;
    const Vec3 point = (dieEffectOnProjectionPoint && projection ? projection : object)->Position();
    ShowDeathEffect(point);
    // Detached first, so that the trail outlives the shot and can fade for trailFxDestroyTime.
    if (trailFx) {
        trailFx->SetParent({});
        DestroyAfter(trailFx, trailFxDestroyTime);
    }
    LaunchProjectile();
    if (projection)
        DestroyAfter(projection, projectionDestroyDelay + markerLinger);
    Summon(point);
    // Stays last, since the death effect and the summoning read the rotation and scale of the
    // object.
    Destroy(object);
}

void Projectile::ShowDeathEffect(const Vec3& point)
{
    if (!dieFx)
        return;
    const Quat rotation = dieFx->fixedRotation ? CameraRotation() : object->Rotation();
    PlaceEffect(dieFx, point, rotation)->ScaleBy(object->LocalScale().x);
}

void Projectile::Summon(const Vec3& point)
{
    const Ref<Character> kind = Random::Pick(spawns);
    // The owner may be gone by the time the shot dies, and the minion takes its faction, rank and
    // difficulty from it.
    if (!kind || !owner)
        return;

    Character& minion = *Instantiate(kind, point + Axis::up * summonHeight, object->Rotation());
    minion.owner = owner;
    minion.isMinion = true;
    minion.faction = owner->faction;
    minion.rank = owner->rank;
    minion.AddOverload(GameSystem::Instance()->GetData()->GetDifficultyOverload(owner->difficultyLevel));
    PlaceEffect(Content::Load("SpecialFx/spawnFx1"), minion.object->Position(), minion.object->Rotation());
}
