/*
 * Advances a character by one frame. OnFrame runs the lock and other timers first, then the cast
 * stages, forces, regeneration and guard, and finally falling, death and animation, so later steps
 * see what earlier ones changed. Many states are timers that other methods set and that lapse here
 * unless they are renewed. PlayAnimation and PlaySound serve the casting and damage code as well.
 */
#include "combat/Character.h"

#include "combat/Scaling.h"
#include "core/GameSystem.h"
#include "core/StatList.h"
#include "core/TimeManager.h"
#include "platform/animation/Animator.h"

namespace {

constexpr float peaceLossPerFrame = 0.04f;
constexpr float conditionHold = 0.05f; ///< Renewed in every frame for as long as the stats ask for it.
constexpr float shortestDamageMeasure = 1;
constexpr float balanceRecoveryPercent = 25; ///< Per second.
constexpr float deadlyDepth = -10;
constexpr float fallDamage = 9999;

} // namespace

void Character::OnFrame()
{
    // Only the player goes on during a time stop. For the others no timer moves either, and
    // Animate sets the animator's speed back to 1 afterwards.
    if (!isPlayer && GameSystem::Instance()->GetTimeManager()->TimeStop()) {
        if (animator)
            animator->speed = 0;
        return;
    }

    // The lock comes before the cast buffer, so a buffered cast can start in the same frame in
    // which the lock ends.
    RunLock();
    RunZoneSignals();
    RunPassThrough();
    CountDown(botPauseTimer);
    RunDamageMeter();

    RunCastBuffer();
    RunWindUp();
    RunComboWindow();
    RunForces();
    RunConditions();
    if (active && !dead)
        Live();
    RecoverBalance();

    Fall();
    RemoveBodyWhenDue();
    DieInTheDeep();
    Animate();

    if (updateTimer > 0) {
        CountDown(updateTimer);
        UpdateStats(updatePassiveReset);

        // What has just left may have raised the maximum.
        healthBuffer = std::min(healthBuffer, stats->hp);
        health = std::min(health, healthBuffer);
    }
    if (isMinion && !dead && (!owner || owner->dead))
        Die();
    if (CountDown(projectileIDTimer))
        projectileIDs.clear();
}

void Character::RunLock()
{
    if (CountDown(lockTimer)) {
        stunned = lockAim = noDashCancel = false;
        // During a wind-up these values belong to the coming action, so they are left as
        // StartWindUp set them.
        if (castTrigger <= 0) {
            balanceMod = 1;
            botTaunt = false;
            currentRotationSpeed = rotateSpeed;
        }
    }
    CountDown(iFrameTimer);
    // The resistance starts to run down only once the stun is over, so the stun itself does not
    // use it up.
    if (!stunned)
        CountDown(stunResistTimer);
}

void Character::SetTrigger(int value)
{
    if (value == 0)
        peaceTrigger = zoneSignalTime;
    else if (value > 0)
        interactTrigger = {value, zoneSignalTime};
}

void Character::RunZoneSignals()
{
    if (CountDown(interactTrigger.y)) {
        interactTrigger.x = 0;
        interactNpc = {};
    }
    if (peaceTrigger > 0)
        peaceTrigger -= peaceLossPerFrame;
}

void Character::RunPassThrough()
{
    object->SetLayer(passThroughTrigger > 0 ? Layer::Passing : Layer::Character);
    CountDown(passThroughTrigger);
}

void Character::RunDamageMeter()
{
    if (dpsMeterTimer <= 0)
        return;
    // x sums the damage, y the time, and z keeps the last result: 600 in 4 seconds gives 150.
    // During the first second z is left alone, since so short a time would give wild values.
    dpsMeter.y += Time::Delta();
    if (dpsMeter.y >= shortestDamageMeasure)
        dpsMeter.z = dpsMeter.x / dpsMeter.y;
    if (CountDown(dpsMeterTimer))
        dpsMeter.x = dpsMeter.y = 0;
}

void Character::RunConditions()
{
    if (CountDown(dashTrigger.y))
        dashTrigger.x = 0;
    for (float* trigger : {&blockTrigger, &rootTrigger, &frozenTrigger, &crippleTrigger})
        CountDown(*trigger);
    if (CountDown(targetObjTimer))
        targetObj = {};
}

void Character::Live()
{
    if (std::exchange(canMove, false))
        Char_Move();
    Regenerate();
    HoldConditions();
    UpdateGuard();
}

void Character::Regenerate()
{
    if (health < healthBuffer && stats->hpRegen > 0 && Time::Now() >= healthRegenTime)
        RestoreHp(Time::Delta() * PercentOf(stats->hpRegen, stats->hp), false, true);
}

void Character::HoldConditions()
{
    if (stats->root)
        rootTrigger = conditionHold;
    if (stats->frozen)
        frozenTrigger = conditionHold;
    if (stats->cripple)
        crippleTrigger = conditionHold;
}

void Character::UpdateGuard()
{
    // A busy or stunned character keeps its blockTrigger, so that the guard of a wind-up or a cast
    // is not overwritten.
    if (!stunned && !IsBusy())
        blockTrigger = stats->block ? conditionHold : 0;
    blockObj->SetActive(isBlocking());
}

void Character::RecoverBalance()
{
    // A quarter of maxBalance per second takes the balance from empty to full in 4 seconds.
    const float recovered = Time::Delta() * PercentOf(balanceRecoveryPercent, maxBalance);
    currentBalance = std::min(currentBalance + recovered, maxBalance);
}

void Character::RemoveBodyWhenDue()
{
    // Without a dieTime the body is not removed here.
    if (dead && !isPlayer && dieTime > 0 && Time::Now() > dieTimer)
        Destroy(object);
}

void Character::DieInTheDeep()
{
    // Repeats in each frame spent below the depth, so what a shield, a damage cap or
    // oneHitProtection holds back is dealt in the frames that follow.
    if (object->Position().y < deadlyDepth)
        DoDamage({.amount = fallDamage, .type = ElementType::absolute, .triggerDelay = true});
}

void Character::Animate()
{
    if (!animator)
        return;

    animator->speed = 1;
    if (anim_state == AnimState::Action && !IsBusy())
        anim_state = dashTrigger.x > 0 ? AnimState::Run : AnimState::Idle;
    animator->SetFloat("moveSpeed", moveSpeed);
    animator->SetInteger("state", static_cast<int>(anim_state));
    animator->SetInteger("runAnim", anim_runAnim);
    animator->SetInteger("idleAnim", anim_idleAnim);
    if (anim_state == AnimState::Run)
        anim_state = AnimState::Idle; // The next step sets it again.

    // A held animation keeps the animator disabled until animDelayTimer is spent; the single
    // Advance below moves it once despite that.
    animator->SetEnabled(animDelayTimer <= 0);
    CountDown(animDelayTimer);
    if (std::exchange(animUpdate, false))
        animator->Advance(Time::Delta());
}

void Character::PlayAnimation(std::string_view name, float startTime, float delay)
{
    if (!animator)
        return;

    anim_state = AnimState::Action;
    animator->SetInteger("state", static_cast<int>(anim_state));
    if (!name.empty())
        animator->Play(name, startTime);
    if (delay > 0) {
        animDelayTimer = delay;
        animUpdate = true;
    }
}

void Character::PlaySound(const AudioClip& soundClip, float volume)
{
    if (audioSource)
        audioSource->PlayOneShot(soundClip, volume);
}
