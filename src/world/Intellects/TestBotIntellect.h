#pragma once

#include "core/Enums.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

class Character;
class HitBox;
class Skill;
class Waypoint;

/// The mind of every character but the player's. It wanders until it sees a foe, keeps that foe within its range, and
/// picks skills by their own rules. It drives the character beside it only as a player could: by aiming, moving and
/// asking for casts.
class TestBotIntellect final : public Component {
public:
    enum class Phase { Wander, Engage, Cast };

    // Who it is
    Factions faction{};
    int rank = 1;       ///< Above 1 it replaces the rank that the character was given.
    bool dummy = false; ///< Does not think.
    bool melee = false;
    bool selfActivate = false;
    std::vector<AudioClip> taunts;
    Ref<AudioSource> audioSource;

    // Respawning
    Ref<Object> spawnPoint; ///< None for a bot that stays dead.
    Ref<Object> respawnFx;
    float intellectStartDelay = 0;

    // Keeping its distance
    float checkRadius = 10;
    Vec2 range;               ///< Nearer than x it retreats, farther than y it chases.
    bool trackTarget = false; ///< Follows the target during a cast, instead of only facing it.
    bool canDash = false;
    bool noAttackWhileReatreat = false; ///< When too close, attacks only if cornered.
    float retreatReactionTime = 0.3f;
    float waypointCheckRadius = 15;
    float waypointCheckFrequency = 5;
    float waypointCheckMinDistance = 0.5f;

    // Skills, by slot
    std::vector<int> MainSkillIndex;    ///< The first that is ready is used.
    std::vector<int> MixupSkillIndex;   ///< One at random may take the main skill's place.
    std::vector<int> SpecialSkillIndex; ///< Tried before all others, each within its own range.
    int dashIndex = 0;
    int counterIndex = 0;
    int buffIndex = -1; ///< Asked for in every frame; below 0 for none.
    float pauseTimeModifier = 0;

    // Countering a foe that stays close
    bool counterMelee = false;
    float counterMeleeReactionTime = 0.5f;
    float counterMeleeDistance = 5;

    DATA_FIELDS(faction, rank, dummy, melee, selfActivate, taunts, audioSource, spawnPoint, respawnFx,
                intellectStartDelay, checkRadius, range, trackTarget, canDash, noAttackWhileReatreat,
                retreatReactionTime, waypointCheckRadius, waypointCheckFrequency, waypointCheckMinDistance,
                MainSkillIndex, MixupSkillIndex, SpecialSkillIndex, dashIndex, counterIndex, buffIndex,
                pauseTimeModifier, counterMelee, counterMeleeReactionTime, counterMeleeDistance)

    // What it is doing
    Phase phase = Phase::Wander;
    int currentSkillIndex = 0;
    Vec3 waypointPosition; ///< Zero for none.
    Vec3 retreatPosition;  ///< Zero for none.
    bool blockRetreat = false;
    float counterTimer = 0; ///< How long the target has stayed close.
    float distanceToTarget = 0;

    /// Forgets its targets and, if it has a spawn point, starts over there.
    void ResetBot();

private:
    void OnStart() override;
    void OnFrame() override;

    // Body
    void RespawnCharacter();
    void Taunt() const;
    void Move(const Vec3& point) const;
    void Aim(const Vec3& point) const;

    // Senses
    void CheckTargets();
    void SelectMainTarget();
    Vec3 OwnPosition() const { return object->Position(); }
    Vec3 MainTargetPosition() const;
    float GetTargetDistance() const;
    static float GetDistance(const Vec3& from, const Vec3& to) { return Distance(from, to); }
    bool CheckForStructure(const Vec3& direction, float distance, bool checkChar) const;
    static bool CheckForStructureLine(const Vec3& from, const Vec3& to, bool checkChar);
    void CalculateRetreat2();
    void CheckWaypoints();
    Ref<Object> BestWaypoint(const Vec3& goal) const;

    // Phases
    void Think();
    void SetPhase(Phase next, float seconds);
    void StartWandering();
    void StartEngaging();
    bool RestAfterAction();
    void WatchCloseness();
    void Wander() const;
    bool AdvanceCounter();
    void Engage();
    void Chase();
    void FindWayToTarget();
    void Retreat();
    void Attack();
    void Cast();
    void FaceTarget() const;
    void EndPhase();

    // Skills
    bool IsBusy() const;
    bool IsReady(int slot) const;
    bool HasCountered() const;
    bool ConfirmSkill(int skillIndex, bool useSkillRange);
    bool ConfirmFirstSkill(const std::vector<int>& slots, bool useSkillRange);
    bool SuitsRange(const Skill& skill) const;
    bool SuitsHealth(const Skill& skill) const;

    Ref<Character> mainCharacter;
    std::vector<Ref<HitBox>> targetList; ///< Every foe it has seen.
    Ref<HitBox> mainTarget;
    Vec3 targetPosition;
    std::vector<Ref<Waypoint>> lastWaypointList;
    Ref<Waypoint> lastWaypoint;
    bool waypointFound = false;
    bool canRetreat = false;
    bool holdAim = false;
    bool doCounter = false;

    // Deadlines on the game clock
    float startTimer = 0;
    float nextPhaseTimer = 0;
    float phaseLockTimer = 0;
    float nextRetreatCalcTime = 0;
    float nextWaypointCheckTime = 0;
};
