/*
 * Drives a computer-controlled fighter through three phases: wandering, engaging and casting. Each
 * frame OnFrame either revives the dead character or runs Think, which deals with stun and the
 * pause after an action first, then with the current phase, then with its expiry. Engaging moves
 * by the distance to the target and picks currentSkillIndex; casting keeps asking for that skill
 * while its phase lasts. Every phase change here goes through SetPhase, whose short lock stops the
 * phases from flickering.
 */
#include "world/Intellects/TestBotIntellect.h"

#include "combat/Character.h"
#include "combat/HitBox.h"
#include "combat/Skill.h"
#include "core/GameSystem.h"
#include "core/TimeManager.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace {

constexpr float phaseLockTime = 0.2f;
constexpr float phaseTail = 0.75f; ///< The end of a phase, in which a wanderer stands and a retreat turns to fight.
constexpr float engageTime = 2;
constexpr float defaultCastTime = 5;
constexpr Vec2 wanderTime{1, 1.5f};
constexpr Vec2 backOffTime{0.5f, 1};
constexpr float wanderRadius = 100;
constexpr float castBufferTime = 0.2f;
constexpr float respawnLead = 1; ///< It revives this long before its body would be removed.

} // namespace

void TestBotIntellect::OnFrame()
{
    if (Time::Now() < startTimer || GameSystem::Instance()->GetTimeManager()->TimeStop())
        return;

    if (mainCharacter->dead) {
        if (Time::Now() > mainCharacter->dieTimer - respawnLead)
            RespawnCharacter();
    } else if (!dummy) {
        Think();
    }
}

void TestBotIntellect::Think()
{
    // Stun keeps renewing the engage phase, about once per phaseLockTime. After a longer stun the
    // bot therefore has some 1.8 of the 2 seconds still ahead of it.
    if (mainCharacter->stunned) {
        StartEngaging();
        return;
    }
    if (RestAfterAction())
        return;

    if (buffIndex >= 0)
        mainCharacter->SetCast(buffIndex, castBufferTime);
    WatchCloseness();

    // A phase that hands over to the next one lets it act in the same frame.
    if (phase == Phase::Wander)
        Wander();
    if (phase == Phase::Engage) {
        if (!mainTarget)
            mainCharacter->CancelAction();
        else if (AdvanceCounter())
            return;
        else
            Engage();
    }
    if (phase == Phase::Cast)
        Cast();

    // A cast still waiting in castTrigger holds the phase open past its time.
    if (Time::Now() >= nextPhaseTimer && mainCharacter->castTrigger <= 0)
        EndPhase();
}

void TestBotIntellect::SetPhase(Phase next, float seconds)
{
    // A change asked for too early is dropped, not queued: after a switch at 10.0 s, a call at
    // 10.1 does nothing and one at 10.3 goes through. Callers are not told, so they have to cope
    // with the old phase running on.
    if (phaseLockTimer > Time::Now())
        return;

    phase = next;
    canRetreat = false;
    nextPhaseTimer = Time::Now() + seconds;
    phaseLockTimer = Time::Now() + phaseLockTime;

    switch (phase) {
    case Phase::Wander: {
        const Vec2 offset = Random::InCircle() * wanderRadius;
        targetPosition = OwnPosition() + Vec3{offset.x, 0, offset.y};
        break;
    }
    case Phase::Engage:
        retreatPosition = {};
        break;
    case Phase::Cast:
        targetPosition = MainTargetPosition();
        break;
    }
}

void TestBotIntellect::StartWandering()
{
    SetPhase(Phase::Wander, Random::Float(wanderTime.x, wanderTime.y));
}

void TestBotIntellect::StartEngaging()
{
    SetPhase(Phase::Engage, engageTime);
}

void TestBotIntellect::EndPhase()
{
    CheckTargets();
    if (mainTarget)
        StartEngaging();
    else
        StartWandering();
}

/// The pause after an action ends the cast, and a foe who comes too close ends the pause. True when the frame is spent.
bool TestBotIntellect::RestAfterAction()
{
    if (mainCharacter->botPauseTimer <= 0 || mainCharacter->lockTimer > 0)
        return false;

    if (phase != Phase::Cast) {
        if (GetTargetDistance() < range.x) {
            mainCharacter->botPauseTimer = 0;
            StartEngaging();
        }
        return false;
    }

    // botPauseTimer is left as it is, so in the engage phase that follows the bot can move, but
    // ConfirmSkill refuses until the pause is over or the foe steps inside range.x.
    if (mainTarget) {
        mainCharacter->CancelAction();
        StartEngaging();
    } else {
        StartWandering();
    }
    return true;
}

void TestBotIntellect::WatchCloseness()
{
    if (mainTarget) {
        mainCharacter->targetDistance = GetTargetDistance();
        // Time in reach adds up, and one frame out of reach starts it again. Both the counter and
        // the retreat are judged by this timer; without a target it stands still.
        counterTimer = mainCharacter->targetDistance <= counterMeleeDistance ? counterTimer + Time::Delta() : 0;
    }
    if (counterTimer >= retreatReactionTime)
        canRetreat = true;
}

void TestBotIntellect::Wander() const
{
    // A wander of 1.2 s is a walk of 0.45 s, then 0.75 s of standing.
    if (Time::Now() < nextPhaseTimer - phaseTail)
        Move(targetPosition);
}

/// A counter is decided on in one frame and begun in the next. True when the frame is spent on either.
bool TestBotIntellect::AdvanceCounter()
{
    // doCounter stays set after the switch, so a change dropped by the phase lock is asked for
    // again in the next frame; Cast clears it once the counter has been used. A counter skips the
    // chance, range and health rules of ConfirmSkill.
    if (doCounter) {
        if (IsReady(counterIndex)) {
            currentSkillIndex = counterIndex;
            SetPhase(Phase::Cast, mainCharacter->SkillAt(counterIndex)->botUseTime);
            return true;
        }
        counterTimer = 0;
    }
    doCounter = counterMelee && counterTimer > counterMeleeReactionTime && IsReady(counterIndex);
    return doCounter;
}

void TestBotIntellect::Engage()
{
    targetPosition = OwnPosition();
    ConfirmFirstSkill(SpecialSkillIndex, true);

    const float distance = GetTargetDistance();
    if (distance > range.y)
        Chase();
    else if (distance < range.x)
        Retreat();
    else
        Attack();
}

void TestBotIntellect::Chase()
{
    retreatPosition = {};
    targetPosition = MainTargetPosition();
    if (mainCharacter->canTrack)
        Move(targetPosition);

    if (!IsBusy()) {
        FindWayToTarget();
        if (!IsZero(targetPosition))
            Move(targetPosition);
        if (canDash)
            mainCharacter->SetCast(dashIndex, castBufferTime);
    } else if (mainCharacter->canTrack) {
        // Each call turns it a little, so this one makes it follow more tightly during an action.
        Move(targetPosition);
    }
}

/// With the target out of sight, heads for the last waypoint found, or for nothing.
void TestBotIntellect::FindWayToTarget()
{
    if (CheckForStructureLine(OwnPosition(), targetPosition, false)) {
        CheckWaypoints();
        targetPosition = waypointPosition;
    } else {
        waypointPosition = {};
    }
}

void TestBotIntellect::Retreat()
{
    if (canRetreat && mainCharacter->castTrigger <= 0) {
        // The point is kept between frames and renewed when it is unset or nextRetreatCalcTime has
        // passed.
        if (IsZero(retreatPosition) || nextRetreatCalcTime <= Time::Now())
            CalculateRetreat2();
        mainCharacter->CancelAction();
        Move(retreatPosition);
    }
    // In an engage phase of 2 s this opens after 1.25 s. The phase that Cast sets for backing off
    // lasts 0.5 to 1 s, so a short one is in its tail from the first frame.
    if (Time::Now() > nextPhaseTimer - phaseTail && (!noAttackWhileReatreat || blockRetreat))
        ConfirmFirstSkill(MainSkillIndex, false);
}

void TestBotIntellect::Attack()
{
    retreatPosition = {};
    if (ConfirmFirstSkill(SpecialSkillIndex, true))
        return;

    // The mixup comes second and wins: if main slot 2 opens a cast phase of 3 s and mixup slot 5
    // is then accepted, the phase lock keeps the 3 s while currentSkillIndex becomes 5.
    ConfirmFirstSkill(MainSkillIndex, false);
    if (!MixupSkillIndex.empty())
        ConfirmSkill(Random::Pick(MixupSkillIndex), false);
}

void TestBotIntellect::Cast()
{
    if (mainTarget)
        targetPosition = MainTargetPosition();
    if (std::exchange(mainCharacter->botTaunt, false))
        Taunt();
    FaceTarget();
    // Asked for again each frame, so the request outlasts castBufferTime for as long as the phase
    // does.
    mainCharacter->SetCast(currentSkillIndex, castBufferTime);

    if (doCounter && HasCountered()) {
        doCounter = false;
        counterTimer = 0;
    }
    if (GetTargetDistance() < range.x && !IsBusy())
        SetPhase(Phase::Engage, Random::Float(backOffTime.x, backOffTime.y));
}

void TestBotIntellect::FaceTarget() const
{
    if (!trackTarget) {
        Aim(targetPosition);
    } else if (mainCharacter->canTrack) {
        Move(targetPosition);
        if (mainCharacter->aimCastPoint)
            mainCharacter->castPoint->LookAt(targetPosition);
    }
}

bool TestBotIntellect::IsBusy() const
{
    return mainCharacter->lockTimer > 0 || mainCharacter->castTrigger > 0;
}

bool TestBotIntellect::IsReady(int slot) const
{
    const Ref<Skill> skill = mainCharacter->SkillAt(slot);
    return skill && skill->currentCd <= 0;
}

bool TestBotIntellect::HasCountered() const
{
    const Ref<Skill> counter = mainCharacter->SkillAt(counterIndex);
    return counter && mainCharacter->lastSkill && mainCharacter->lastSkill->skillName == counter->skillName;
}

/// Chooses the skill if its own rules allow. While the phase is locked, it is cast within the one that is running.
bool TestBotIntellect::ConfirmSkill(int skillIndex, bool useSkillRange)
{
    if (mainCharacter->botPauseTimer > 0 || !IsReady(skillIndex))
        return false;

    Skill& skill = *mainCharacter->SkillAt(skillIndex);
    // This is the chance to pass the skill up: with botCastChance 30, rolls of 0 to 29 refuse it
    // and call SetCD, while 0 turns the roll off. It comes before the range and health tests, so
    // an unsuitable skill can be rolled away too.
    if (skill.botCastChance > 0 && skill.botCastChance > static_cast<float>(Random::Int(0, 100))) {
        skill.SetCD(true);
        return false;
    }
    if ((useSkillRange && !SuitsRange(skill)) || !SuitsHealth(skill))
        return false;

    currentSkillIndex = skillIndex;
    mainCharacter->botPauseTimer = 0;
    SetPhase(Phase::Cast, skill.botUseTime > 0 ? skill.botUseTime : defaultCastTime);
    return true;
}

bool TestBotIntellect::ConfirmFirstSkill(const std::vector<int>& slots, bool useSkillRange)
{
    for (const int slot : slots)
        if (ConfirmSkill(slot, useSkillRange))
            return true;
    return false;
}

bool TestBotIntellect::SuitsRange(const Skill& skill) const
{
    const float distance = GetTargetDistance();
    return skill.useRange.x < distance && distance < skill.useRange.y;
}

bool TestBotIntellect::SuitsHealth(const Skill& skill) const
{
    if (IsZero(skill.useHp))
        return true;
    const Vec3 hp = mainCharacter->GetHp();
    const float share = hp.x / hp.z;
    // useHp is in percent, open below and closed above, so neighbouring bands do not overlap: with
    // hp.x 300 and hp.z 600 the share is 0.5, which suits a band of 0 to 50 but not one of 50 to
    // 100.
    return skill.useHp.x / 100 < share && share <= skill.useHp.y / 100;
}
