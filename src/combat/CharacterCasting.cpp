/*
 * Takes a cast request from input to effect. SetCast stores a skill slot and a buffer time;
 * RunCastBuffer retries it frame by frame until the character is free or the buffer is spent, and
 * PreCast then checks the skill, picks the combo step and starts a wind-up. When castTrigger runs
 * out, RunWindUp calls CastSkill, which counts the cast, sets the lock and fires the volley. The
 * stages share timers such as castTrigger, lockTimer and comboTrigger, whose x is the current step
 * and whose y is the time left to continue the combo.
 */
#include "combat/Character.h"

#include "combat/Action.h"
#include "combat/Effects.h"
#include "combat/Projectile.h"
#include "combat/Scaling.h"
#include "combat/Skill.h"
#include "combat/SpecialFx.h"
#include "core/AchievementId.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/Lists.h"
#include "core/StatList.h"
#include "core/TimeManager.h"
#include "platform/animation/Animator.h"
#include "platform/content/Content.h"
#include "platform/scene/Random.h"

namespace {

// AdvanceCombo raises the step before using it, so -1 makes the next cast begin at step 0.
constexpr float noComboStep = -1;
constexpr float lockedBufferBonus = 0.5f;
constexpr float dashAttackBuffer = 0.1f;
constexpr float dashCancelTime = 0.1f; ///< The end of a lock, which a dash may cut off.
constexpr float shortestWindUp = 0.03f;
constexpr float timeStopMargin = 0.1f;
constexpr float passThroughMargin = 0.05f;

constexpr float warningLead = 0.5f;
constexpr float warningDistance = 6;
constexpr float markerClearance = 0.05f;

constexpr float defaultFailPause = 0.5f;
constexpr float shortestBotPause = 0.05f;

bool RollBelow(float percent)
{
    return percent > 0 && percent > static_cast<float>(Random::Int(0, 100));
}

Ref<Action> ActionAt(const Skill& skill, float step)
{
    return EntryOrNone(skill.actions, static_cast<int>(step));
}

Ref<Object> ParentOf(Ref<SpecialFx> effect, Ref<Object> source)
{
    return effect && effect->attachToSource ? source : Ref<Object>{};
}

} // namespace

// While a cycling skill runs, new requests are dropped, because RunCastBuffer goes on casting
// inputCastIndex until the cycle ends.
void Character::SetCast(int index, float bufferTime)
{
    if (cycleMode || !SkillAt(index))
        return;
    if (isPlayer && index > SkillSlot::Attack)
        skillPriority = true;
    inputCastIndex = index;
    // Requests from SkillSlot::Ability upwards made during a lock live 0.5 longer, which gives the
    // lock time to end: a bufferTime of 0.2 becomes 0.7.
    castBuffer = bufferTime + (lockTimer > 0 && index >= SkillSlot::Ability ? lockedBufferBonus : 0);
}

// Also run by Stun and Die, and by PreCast for dash skills. It zeroes lockTimer and castBuffer, so
// a caller that wants a lock has to set it afterwards.
void Character::CancelAction()
{
    skillPriority = cycleMode = false;
    currentCycleLoop = 0;
    castBuffer = lockTimer = castTrigger = passThroughTrigger = blockTrigger = 0;
    actionTracker = {};
    comboTrigger = {noComboStep, 0};

    for (const Ref<Skill>& skill : stats->skills)
        if (skill)
            skill->SetLock(0);
    for (Object& attached : castPoint->Children()) {
        const Ref<Projectile> shot = attached.Get<Projectile>();
        if (!shot || shot->melee)
            Destroy(attached);
    }
    if (!isRooted())
        ClearDash();
}

void Character::RunCastBuffer()
{
    // A cycling skill needs no further input: cycleMode keeps this running on a spent buffer until
    // CountCast or CancelAction ends it.
    if (castBuffer <= 0 && !cycleMode)
        return;
    castBuffer -= Time::Delta();
    const Ref<Skill> skill = SkillAt(inputCastIndex);
    if (!skill)
        return;

    // A dash may cut off the last 0.1 of a lock unless the action has set noDashCancel. The
    // cooldown is tested here as well, so that a dash that is not ready leaves the lock alone.
    if (skill->dash && !noDashCancel && CanDash() && skill->currentCd <= 0 && lockTimer <= dashCancelTime)
        lockTimer = 0;
    if (!IsBusy()) {
        castIndex = inputCastIndex;
        PreCast();
    }
}

void Character::RunWindUp()
{
    if (castTrigger <= 0)
        return;

    const bool due = CountDown(castTrigger);
    if (castTrigger <= warningLead && std::exchange(precastWarnTrigger, false)) {
        const Vec3 position = TowardCamera(object->Position(), warningDistance);
        PlaceEffect(Content::Load("SpecialFX/precastWarnFx"), position, object->Rotation(), object);
    }
    // actionTracker is a window in time left, not time passed: {0.8, 0.3} allows tracking from 0.8
    // down to just above 0.3 before the cast. A zero window allows it for the whole wind-up.
    canTrack = IsZero(actionTracker) || (actionTracker.y < castTrigger && castTrigger <= actionTracker.x);
    if (due) {
        actionTracker = {};
        CastSkill();
    }
}

void Character::RunComboWindow()
{
    // The time to continue a combo shrinks only while the character is free, so a long lock does
    // not eat into it.
    if (!IsBusy() && CountDown(comboTrigger.y))
        comboTrigger.x = noComboStep;
}

void Character::PreCast()
{
    aimCastPoint = false;
    castPoint->SetLocalRotation({});
    const Ref<Skill> skill = SkillAt(castIndex);
    if (!skill)
        return;
    lockAim = false;
    if (!IsReady(*skill))
        return;
    // Comes before the IsBusy test, because clearing the current action is what frees the
    // character for the dash, and after IsReady, so that a refused dash cancels nothing. It also
    // resets the combo, so a dash starts at its first step.
    if (skill->dash)
        CancelAction();
    if (dead || IsBusy())
        return;

    // A started cast does not clear castBuffer, so a long buffer could set off the same attack
    // again; this leaves at most 0.1 of it.
    if (inputCastIndex == SkillSlot::DashAttack)
        castBuffer = std::min(castBuffer, dashAttackBuffer);
    if (skill->ultimate)
        PlaySound(skill->ultimateSound, 1);
    const Ref<Action> action = AdvanceCombo(*skill);
    if (action && PassesBotChecks(*skill, *action))
        StartWindUp(*skill, *action);
}

bool Character::IsReady(const Skill& skill) const
{
    if (!active || IsPaused() || skill.skillLockTimer > 0 || skill.currentCharges < 1)
        return false;
    return (!skill.rune || skill.currentCd <= 0) && (!skill.ultimate || limit >= fullLimit) &&
           (!skill.dash || CanDash());
}

float Character::AttackSpeedFor(const Skill& skill) const
{
    return skill.getAttackSpeedBonus ? attackSpeedModifier : 1;
}

Ref<Action> Character::AdvanceCombo(Skill& skill)
{
    const auto stepCount = static_cast<int>(skill.actions.size());
    float& step = comboTrigger.x;
    // With three actions and a cycleLoopFromIndex of 1, the steps run 0, 1, 2, 1, 2.
    if (++step >= static_cast<float>(stepCount))
        step = static_cast<float>(skill.cycleLoopFromIndex);
    if (std::exchange(lastSkill, skill).Get() != &skill)
        step = 0;

    const Ref<Action> action = ActionAt(skill, step);
    if (skill.randomizeActions)
        step = static_cast<float>(Random::Int(0, stepCount));
    if (skill.cycleActions)
        cycleMode = true;
    return action;
}

// Runs for players as well, but an action whose skipChance and botCheckDistance are zero always
// passes. After a refusal the combo step stays advanced, so the next try goes on from there.
bool Character::PassesBotChecks(Skill& skill, const Action& action)
{
    if (RollBelow(action.skipChance)) {
        if (action.botSkipPauseTime > 0)
            botPauseTimer = action.botSkipPauseTime;
        skill.SetCD(false);
        return false;
    }

    const bool outOfRange = targetDistance > action.botCheckDistance || targetDistance < action.botCheckDistance2;
    if (action.botCheckDistance > 0 && outOfRange) {
        botPauseTimer = action.botFailPauseTime > 0 ? action.botFailPauseTime : defaultFailPause;
        skill.SetCD(true);
        return false;
    }
    return true;
}

// castTrigger has to be set first, since the skill lock, time stop, action lock, iFrameTimer and
// guard below are all derived from it.
void Character::StartWindUp(Skill& skill, const Action& action)
{
    const float attackSpeed = AttackSpeedFor(skill);
    const float speed = action.actionSpeedMod * attackSpeed;
    // The constant keeps castTrigger above zero when there is no castDelay; at zero RunWindUp
    // would never reach the cast. A castDelay of 0.6 with an actionSpeedMod of 1.5 and an attack
    // speed of 2 gives 0.03 + 0.6 / 3 = 0.23.
    castTrigger = shortestWindUp + DividedBy(action.castDelay, speed);
    nextCastIndex = castIndex;
    skill.SetLock(castTrigger);
    if (skill.ultimate && isPlayer)
        AnnounceUltimate(skill);

    actionTracker = action.precastTrackingRange * DividedBy(1, speed);
    currentRotationSpeed = rotateSpeed * action.trackSpeedModifier;
    aimCastPoint = action.aimCastPointAtTarget;
    botTaunt = action.botTaunt;
    precastWarnTrigger = action.precastWarn;

    if (action.lockOnPreCast)
        lockTimer = castTrigger;
    if (action.iFrameOnPrecast)
        iFrameTimer = castTrigger;
    blockTrigger = action.guardOnPrecast ? castTrigger : 0;
    // ReactToHit divides the impact of hits by this, so a value above 1 makes the wind-up harder
    // to break. StartLock puts it back to 1.
    balanceMod = action.actionBalanceMod;

    AnimateWindUp(action, attackSpeed);
    DashOnWindUp(action, attackSpeed);
    if (!action.noAim)
        SnapToAim();
    ShowWindUp(action);
    PlaceMarker(action);
}

void Character::AnnounceUltimate(const Skill& skill)
{
    // The stop outlasts the wind-up by 0.1. OnFrame skips other characters during it but not the
    // player, whose own wind-up goes on.
    GameSystem::Instance()->GetTimeManager()->SetTimeStop(castTrigger + timeStopMargin);
    ultimateColor = skill.ultimateColor;
    statusTriggers[StatusTrigger::UltimateCast] = 1;
}

void Character::AnimateWindUp(const Action& action, float attackSpeed)
{
    if (animator)
        animator->SetFloat("actionSpeed", action.actionSpeedMod * attackSpeed);
    // Without a wind-up animation the cast animation is started now and held for a while; ShowCast
    // then does not start it again.
    if (action.precastAnimationName.empty()) {
        const float hold = DividedBy(action.precastAnimationDelayTime * action.actionSpeedMod, attackSpeed);
        PlayAnimation(action.animationName, action.animationStartTime, hold);
    } else {
        PlayAnimation(action.precastAnimationName, 0, 0);
    }
}

void Character::DashOnWindUp(const Action& action, float attackSpeed)
{
    dashTrigger.x = 0;
    forceTime = 0;
    if (isRooted())
        return;
    ClearDash();
    if (action.dashForcePrecast.x == 0)
        return;

    StartDash(action.dashForcePrecast, attackSpeed * moveSpeed);
    if (action.precastDashSideways) {
        const bool toTheLeft = action.dashSidewaysRandomize && Random::Int(0, 2) == 0;
        forceSideWays = 1;
        sideWayPower = glm::dot(forceVector, charObj->Forward()) * (toTheLeft ? -1.0f : 1.0f);
    }
}

void Character::SnapToAim()
{
    // The flag is used up by the call, whatever the result. A character that stands still without
    // it keeps its facing.
    if (!std::exchange(rotateIdle, false) && IsZero(move))
        return;
    const Quat facing = LookRotation(targetDirection);
    aimObj->SetRotation(facing);
    charObj->SetRotation(facing);
}

void Character::ShowWindUp(const Action& action)
{
    PlaySound(action.preCastSound, 1);
    const Ref<Object> parent = ParentOf(action.preCastFx, castPoint);
    if (const Ref<Object> effect = PlaceEffect(action.preCastFx, charObj->Position(), charObj->Rotation(), parent))
        effect->ScaleBy(Size() * action.startSize);
}

void Character::PlaceMarker(const Action& action)
{
    if (!action.projectionPrefab)
        return;
    const Vec3 position = castPoint->Position() + Axis::forward * action.projectionStartPoint;
    currentProjection = PlaceEffect(action.projectionPrefab, position, castPoint->Rotation(), castPoint);
    currentProjection->ScaleBy(Size() * action.startSize);
    if (!action.projectionOnCastPoint)
        DropOntoFloor(*currentProjection, markerClearance);
}

void Character::CastSkill()
{
    const Ref<Skill> skill = SkillAt(nextCastIndex);
    if (!skill)
        return;
    precastWarnTrigger = false;

    // A change of weapon during the wind-up can leave the combo at a step that the new skill does not have.
    const Ref<Action> action = ActionAt(*skill, comboTrigger.x);
    if (!action)
        return;

    const float attackSpeed = AttackSpeedFor(*skill);
    dashTrigger.x = 0;
    if (skill->dash)
        dashTrigger = {1, DividedBy(skill->triggerTime, attackSpeed)};
    if (skill->ultimate)
        GetLimit(-fullLimit);

    // The action is fetched before this call because CountCast may step comboTrigger.x back, which
    // should affect only the next PreCast.
    const ComboProgress progress = CountCast(*skill, *action);
    if (progress.chainEnded)
        skill->SetCD(false);
    StartLock(*action, progress.repeating, attackSpeed);
    if (skill->dash)
        ActivatePassivesOnDash(object);
    if (skill->ultimate)
        GameSystem::Instance()->GetData()->AchievementAddValue(AchievementId::ultimatesCast, 1, false);
    PauseBot(*skill, *action, progress.finished);

    ReleaseMarker(*action);
    DashOnCast(*action, attackSpeed);
    ShowCast(*action);
    FireVolley(*skill, *action);
    skillPriority = false;
}

Character::ComboProgress Character::CountCast(const Skill& skill, const Action& action)
{
    ComboProgress progress;
    const bool stepsLeft = cycleMode && comboTrigger.x + 1 < static_cast<float>(skill.actions.size());
    // While a cycle has steps left, the counter is not touched. At the last step it is compared
    // before it rises, so a cycleLoops of 2 lets two passes go by and ends the chain on the third.
    if (!stepsLeft && currentCycleLoop++ >= skill.cycleLoops) {
        cycleMode = false;
        currentCycleLoop = 0;
        progress.chainEnded = true;
    }

    // A looping step takes the combo back by one after every cast but its last.
    if (action.loopTimes <= static_cast<float>(currentActionLoop)) {
        progress.finished = progress.chainEnded;
    } else if (action.loopTimes > static_cast<float>(++currentActionLoop)) {
        // AdvanceCombo adds the one back, so the same step comes again. With a loopTimes of 3 the
        // first two casts come here, and the third resets the counter and reports finished.
        --comboTrigger.x;
        progress.repeating = true;
    } else {
        currentActionLoop = 0;
        progress.finished = true;
    }
    return progress;
}

void Character::StartLock(const Action& action, bool repeating, float attackSpeed)
{
    const float lockTime = repeating && action.lockTimeOnLoop > 0 ? action.lockTimeOnLoop : action.lockTime;
    // The lock follows both speeds, iFrameTimer only the attack speed: a lockTime of 0.9 with an
    // actionSpeedMod of 1.5 and an attack speed of 2 gives 0.3.
    lockTimer = DividedBy(lockTime, action.actionSpeedMod * attackSpeed);
    iFrameTimer = DividedBy(action.iFrameTime, attackSpeed);
    blockTrigger = DividedBy(action.guardOnCastTimer > 0 ? action.guardOnCastTimer : blockTrigger, attackSpeed);
    passThroughTrigger = action.passThroughCharacters ? lockTimer + passThroughMargin : 0;
    if (action.comboTime > 0)
        comboTrigger.y = action.comboTime;
    noDashCancel = action.noDashCancel;
    lockAim = action.canAimOnLock;
    balanceMod = 1;
}

void Character::PauseBot(const Skill& skill, const Action& action, bool finished)
{
    const bool goesStraightOn = RollBelow(action.nextComboChance);
    if (finished && !goesStraightOn) {
        if (action.botPauseTime > shortestBotPause)
            botPauseTimer = action.botPauseTime + (action.getPauseModifier && !skill.dash ? pauseTimeModifier : 0);
        botPauseTimer *= pauseTimeMultiplier;
    }
    botPauseTimer = DividedBy(botPauseTimer, attackSpeedModifier);
}

void Character::ReleaseMarker(const Action& action)
{
    if (!currentProjection)
        return;
    DestroyAfter(currentProjection, action.projectionDestroyDelay + markerLinger);
    // Once detached, the marker no longer follows the character and is out of reach of
    // CancelAction, which looks only at the children of castPoint.
    if (!action.projectionAttach)
        currentProjection->SetParent({});
}

void Character::DashOnCast(const Action& action, float attackSpeed)
{
    if (action.dashForce.x != 0 && !isRooted())
        StartDash(action.dashForce, attackSpeed * (action.dashForceUseMoveSpeedBonus ? moveSpeed : 1));
}

void Character::ShowCast(const Action& action)
{
    if (!action.precastAnimationName.empty())
        PlayAnimation(action.animationName, action.animationStartTime, 0);
    PlaySound(Random::Pick(action.castSound), 1);

    const Vec3 ahead = castPoint->Position() + castPoint->Forward() * action.startPoint;
    PlaceEffect(action.selfFx, object->Position(), object->Rotation(), ParentOf(action.selfFx, charObj));
    PlaceEffect(action.castFx, ahead, charObj->Rotation(), ParentOf(action.castFx, charObj));
}
