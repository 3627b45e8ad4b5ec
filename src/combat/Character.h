#pragma once

#include "core/Enums.h"
#include "platform/audio/AudioSource.h"

class Action;
class Animator;
class Character;
class CharacterController;
class Equipment;
class HitBox;
class Influence;
class Model;
class NpcSystem;
class ObjectShaker;
class Overload;
class PassiveSkill;
class Projectile;
class Skill;
class SpecialFx;
class StatList;
class TargetHpView;
struct Launch;

/// The places in `Character::statusTriggers`. The character sets a flag to 1, and the HUD clears it once shown.
namespace StatusTrigger {
constexpr int HealthChanged = 0;
constexpr int GaugeGained = 1;
constexpr int GaugeSpent = 2;
constexpr int GotHit = 3;
constexpr int UltimateCast = 4;
} // namespace StatusTrigger

/// The values of the animator's "state".
enum class AnimState { Idle = 0, Run = 1, Action = 2 };

/// One packet of damage, before the victim's defences.
struct Damage {
    float amount = 0;
    float woundPercent = 0; ///< The share that also lowers the wound cap.
    float impact = 0;       ///< Damage to balance.
    ElementType type = ElementType::physical;
    bool triggerDelay = false; ///< Restarts the wait for regeneration.
    bool isHit = false;        ///< Shows a number, fills the gauge and can stun, but invulnerability stops it.
    bool isBackstab = false;
    int critType = 0;        ///< The level; 0 for none.
    Ref<Character> hitman{}; ///< The attacker, if any.
    float vampiricModifier = 1;
    float additionalVampirism = 0;
    float damageToConditionMod = 1;
    bool ignoreStunImmunity = false; ///< It neither respects the immunity nor starts one.
    bool ignorePassives = false;
    float forcedRegenDelayTime = 0; ///< Above 0, a shorter wait for regeneration if the victim is a boss.
};

/// One shot for a character to fire.
struct Shot {
    Ref<Projectile> projectile{};
    Vec3 position{};
    Quat rotation{};
    float damageMod = 1;
    float specialValue = 0;
    float fixedDamageValue = 0;
    Ref<Object> target{};
    Ref<Action> action{}; ///< None for a passive skill, like `skill`.
    Ref<Skill> skill{};
    float slashRot = 0;
    float yaw = 0;
    float pitch = 0;
    float delay = 0;
    bool passiveSkill = false;
    std::string projectileID{}; ///< Of its volley, or empty.
};

/// Everyone who fights: the hero, every foe and boss, every minion. A character decides nothing. The HUD or a bot tells
/// it where to aim, where to walk and what to cast, and its frame does the rest. Timers and triggers count down in
/// seconds, and a state such as guard or root is on while its trigger is above 0.
class Character final : public Component {
public:
    using EquippedItems = std::array<Ref<Equipment>, 6>;

    static constexpr float fullLimit = 100;

    // Who it is
    std::string characterName;
    Factions faction = Factions::neutralGood; ///< All of another faction are foes.
    int rank = 1;                             ///< Scales power and health, once, at set-up.
    bool isBoss = false;
    bool useDamageTakenThresholdStat = false; ///< Caps each hit, as a boss does.

    // Its body
    Ref<Object> charObj;   ///< The part that turns.
    Ref<Object> castPoint; ///< Where shots start.
    Ref<Object> hitboxObj; ///< Emptied at every refresh.
    Ref<Object> modelSlot; ///< Takes an outfit's model.
    Ref<Model> characterModel;
    float rotateSpeed = 20;
    float gravity = 10;

    // Parts that are made for it unless it brings its own
    Ref<Object> skillContainer;
    Ref<Object> passivesContainer;
    Ref<Object> influenceContainer;
    Ref<Object> overloadContainer;
    Ref<Object> aimObj;   ///< Turns toward the aim; the body follows when it walks or acts.
    Ref<Object> fxPoint;  ///< Carries the visuals of status effects.
    Ref<Object> blockObj; ///< Shown while it guards.
    Ref<AudioSource> footstepAudioSource;
    Ref<StatList> baseStats; ///< Its own stats with the rank bonus: where every rebuild starts.
    Ref<TargetHpView> hpView;

    // Its sounds
    std::vector<AudioClip> hitSounds; ///< One plays when it is stunned.
    std::vector<AudioClip> dieSounds;
    std::vector<AudioClip> footstepSounds;
    float footstepInterval = 1;      ///< Seconds between steps at normal speed.
    float footstepIntervalStart = 0; ///< The share of that interval with which a walk begins.
    float footstepVolume = 0.6f;

    // Its death
    Ref<Object> dieObject;
    Ref<Object> dieObject2;
    float dieTime = 0;            ///< Until the body is removed or the player respawns; at 0 a body stays.
    std::string dieAnimationName; ///< When empty, the body vanishes at once.
    std::string achievementOnDeathID;
    int achievementOnDeathValue = 0;

    // Bounds. Of a pair only x counts, as the lowest value of its stat, except for mastery.
    float limitGainStandart = 5; ///< Scales all gains of the ultimate gauge.
    Vec2 backStabStandart{1.3f, 32};
    Vec2 critDamageStandart{1.5f, 32};
    Vec2 attackSpeedStandart{25, 400};
    Vec2 moveSpeedStandart{25, 300};
    Vec3 projectileSpeedBonusStandart{-200, 200, 0};
    Vec2 resistStandart{-300, 300};
    Vec2 masteryStandart{-300, 300};
    Vec3 rangeBonusStandart{600, 200, 200};
    float skillRecoveryMaxStandart = 400;
    float hpRegenMaxStandart = 200;
    float balanceMaxStandart = 300;
    float bossStatusResistanceStandart = 50; ///< The percentage of status charge that a boss shrugs off.

    DATA_FIELDS(characterName, faction, rank, isBoss, useDamageTakenThresholdStat, charObj, castPoint, hitboxObj,
                modelSlot, characterModel, rotateSpeed, gravity, skillContainer, passivesContainer, influenceContainer,
                overloadContainer, aimObj, fxPoint, blockObj, footstepAudioSource, baseStats, hpView, hitSounds,
                dieSounds, footstepSounds, footstepInterval, footstepIntervalStart, footstepVolume, dieObject,
                dieObject2, dieTime, dieAnimationName, achievementOnDeathID, achievementOnDeathValue, limitGainStandart,
                backStabStandart, critDamageStandart, attackSpeedStandart, moveSpeedStandart,
                projectileSpeedBonusStandart, resistStandart, masteryStandart, rangeBonusStandart,
                skillRecoveryMaxStandart, hpRegenMaxStandart, balanceMaxStandart, bossStatusResistanceStandart)

    // The components beside it
    Ref<StatList> stats; ///< Rebuilt whenever anything that adds to them changes.
    Ref<CharacterController> controllerObj;
    Ref<AudioSource> audioSource;
    Ref<ObjectShaker> shaker;
    Ref<Animator> animator; ///< The model's.

    // Set-up
    bool active = false; ///< Set up. Until then it has no rebuilds, takes no damage and casts nothing.
    bool isPlayer = false;
    bool isMinion = false; ///< It dies with its owner.
    Ref<Character> owner;
    int difficultyLevel = 0;
    EquippedItems equipment;
    float rankBonusHp = 1;
    float rankBonusShield = 1;
    float rankBonusResource = 1;

    // What the stat rebuild derives
    float attackSpeedModifier = 0;
    float moveSpeed = 0; ///< 1 for normal.
    float maxBalance = 0;
    float damageMultiplier = 1;   ///< On damage taken.
    float hpRecoveryModifier = 0; ///< On healing received.
    float resourceMod = 1;
    float ultimateMod = 1;
    float pauseTimeMultiplier = 1;
    Ref<Influence> shieldInf;
    Ref<StatList> influenceStats;
    float updateTimer = 0; ///< While it runs, every frame rebuilds.
    bool updatePassiveReset = true;
    bool calculateHealCharges = true;

    // Health
    float health = 0;
    float healthBuffer = 0;        ///< The wound cap: health cannot rise above it.
    float healthRegenTime = 0;     ///< The game time from which it regenerates.
    bool oneHitProtection = false; ///< The player survives the next sudden death.
    float limit = 0;               ///< The ultimate gauge.
    bool dead = false;
    float dieTimer = 0; ///< The game time of removal or respawn.

    // Balance and conditions
    float currentBalance = 0;
    float balanceMod = 1; ///< Divides impact taken.
    bool stunned = false;
    float stunResistTimer = 0;
    float iFrameTimer = 0;
    float blockTrigger = 0;
    float rootTrigger = 0;
    float frozenTrigger = 0;
    float crippleTrigger = 0;
    std::vector<std::string> projectileIDs; ///< The volleys that have touched it lately.
    float projectileIDTimer = 0;

    // Casting
    int inputCastIndex = -1; ///< The slot asked for.
    float castBuffer = 0;    ///< How long that request still holds.
    int castIndex = 0;       ///< The slot being started.
    int nextCastIndex = 0;   ///< The slot that the wind-up will release.
    float castTrigger = 0;   ///< The wind-up.
    float lockTimer = 0;     ///< No walking and no new cast.
    bool noDashCancel = false;
    bool skillPriority = false; ///< The player has asked for more than the basic attack.
    Vec2 comboTrigger;          ///< The step last started, or -1; and the window in which the combo goes on.
    Ref<Skill> lastSkill;
    bool cycleMode = false; ///< A combo is running by itself.
    int currentCycleLoop = 0;
    int currentActionLoop = 0;
    Vec2 dashTrigger; ///< 1 while the dash window is open, and its timer.
    bool precastWarnTrigger = false;
    Ref<Object> currentProjection; ///< The wind-up's ground marker.

    // Aim
    Vec3 targetDirection;
    float currentRotationSpeed = 0;
    bool aim = false;
    bool lockAim = false;    ///< A bot may turn although it is locked.
    bool rotateIdle = false; ///< The next wind-up turns the body even if it has never walked.
    Quat pcAimRot{0, 0, 0, 0};
    Ref<HitBox> targetObj;
    float targetObjTimer = 0;

    // Movement
    bool canMove = false; ///< Walk in this frame.
    Vec3 moveVector;      ///< The point to walk toward.
    Vec3 move;            ///< The direction from that point to the character at the last step.
    Vec3 forceVector;     ///< The velocity of a dash.
    float forceTime = 0;
    int forceSideWays = 0; ///< 1 when the dash follows the body's right axis, at `sideWayPower`.
    float sideWayPower = 0;
    Vec3 knockBackVector;
    float knockBackTime = 0;
    float passThroughTrigger = 0;
    float currentGravity = 0;
    float currentFootstepInterval = 0;

    // Animation
    AnimState anim_state = AnimState::Idle;
    int anim_idleAnim = 0;
    int anim_runAnim = 0;
    float animDelayTimer = 0; ///< Holds the pose.
    bool animUpdate = false;  ///< The pose to hold has yet to be taken.

    // Shared with its bot
    float botPauseTimer = 0;
    float pauseTimeModifier = 0; ///< The bot's own extra pause after a combo.
    bool botTaunt = false;
    float targetDistance = 0;
    bool aimCastPoint = false;
    Vec2 actionTracker;    ///< From and until how long before the cast the bot may follow; zero for always.
    bool canTrack = false; ///< It may now.

    // Shared with the HUD and with zones
    std::array<int, 10> statusTriggers{};
    Color ultimateColor;
    Vec2 interactTrigger; ///< The value of the zone that it stands in, and how long that holds.
    Ref<NpcSystem> interactNpc;
    float peaceTrigger = 0;
    Vec3 dpsMeter; ///< Damage dealt, seconds measured, and their rate.
    float dpsMeterTimer = 0;

    // Set-up

    /// Only the first call counts. An empty name keeps the template's.
    void SetChar(Factions newFaction, bool player, const std::string& name);
    void SetRank(int newRank) { rank = newRank; }

    /// Leaves it alive, whole and idle.
    void RefreshChar();
    void SetEquipment(const EquippedItems& items);
    void AddOverload(Ref<Overload> overload);
    void RemoveOverloads(bool permanents);

    /// How many stacks of that modifier it holds.
    int CheckOverloadRank(Ref<Overload> overload) const;

    /// The hit box of a foe nearby, living or dead, or none.
    Ref<Object> GetRandomTarget() const;

    // Stats, status effects and passives

    /// Rebuilds `stats`. With `passiveReset` the passive skills of items and run modifiers are made anew too.
    void UpdateStats(bool passiveReset);
    float GetResourceBonus() const { return resourceMod; }
    void AddInfluence(Ref<Influence> influence, float damageValue, float chargeValue, float durationBonus,
                      float influenceTime);
    void RemoveInfluence(Ref<Influence> influence);
    void RemoveInfluences();
    void RemoveCurse() {}
    void ActivatePassivesOnKill(Ref<Object> target);
    void ActivatePassivesOnDie(Ref<Object> target);
    void ActivatePassivesOnHit(Ref<Object> target);
    void ActivatePassivesOnDash(Ref<Object> target);
    void ActivatePassivesOnGotHit(Ref<Object> target);

    // Its state

    /// Health, wound cap and maximum.
    Vec3 GetHp() const;
    float GetLimit() const { return limit; }
    bool GetIFrame() const { return iFrameTimer > 0; }
    bool isBlocking() const { return blockTrigger > 0; }
    bool isRooted() const { return rootTrigger > 0; }
    bool isFrozen() const { return frozenTrigger > 0; }
    bool isCrippled() const { return crippleTrigger > 0; }
    bool isDead() const { return dead; }
    bool isStunned() const { return stunned; }
    bool isGrounded() const;

    /// Its shield would outlast that much damage.
    bool isShielded(float dmgValue) const;

    /// The share of its shield that is left.
    float getShieldCof() const;

    /// The factor on damage and status charge of that element.
    float GetResist(ElementType type) const;

    /// None for a slot that is empty or that it does not have.
    Ref<Skill> SkillAt(int slot) const;

    // Damage and healing
    void DoDamage(const Damage& damage);
    void Vampirism(float value, float additionalValue);
    void RestoreHp(float value, bool healBuffer, bool useBonusForWoundHeal);

    /// Fills the ultimate gauge, or spends it.
    void GetLimit(float value);
    void PushBack(const Vec3& direction, float force);
    void CreateLootNumber(int amount, int type);
    void dpsCheck(float value);

    // Casting

    /// Asks for a skill. It starts as soon as the character is free, if that is within `bufferTime`.
    void SetCast(int index, float bufferTime);
    void CancelAction();
    void FireProjectile(const Shot& shot);
    void UseItem() {}

    // Steering
    void Char_Aim(const Vec3& aimVector, bool instant, bool pcAim);

    /// Walks toward the point for one frame.
    void Set_Move(const Vec3& point);
    void SetForce(const Vec3& velocity, float time, bool sideWays);

    /// From the zone that it stands in: 0 for peace, more for something to interact with.
    void SetTrigger(int value);
    void PlayAnimation(std::string_view name, float startTime, float delay);
    void PlaySound(const AudioClip& soundClip, float volume);

private:
    static constexpr float zoneSignalTime = 0.2f; ///< Bridges the gap between the physics steps that renew it.

    enum class ShakePower { Hit, Stun, HardStun };

    /// Where a cast leaves its combo.
    struct ComboProgress {
        bool chainEnded = false; ///< The cast costs a charge.
        bool repeating = false;  ///< The same step comes again.
        bool finished = false;   ///< A bot may pause.
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    float Size() const { return object->LocalScale().y; }
    bool IsBusy() const { return castTrigger > 0 || lockTimer > 0; }
    bool IsPaused() const { return !isPlayer && botPauseTimer > 0; }

    // Set-up
    void CreateContainers();
    void CreateGuardVisual();
    void CreateFootstepSource();
    void CreateBaseStats();
    void ApplyRankBonus();
    void CreateHpView();
    void WearOutfit(Ref<Equipment> outfit);
    void WieldWeapon(Ref<Equipment> weapon);
    void CopySkill(int slot, Ref<Skill> skill);

    // The stat rebuild
    void ResetStats(bool passiveReset);
    void AddStats(Ref<StatList> added, Ref<StatList> toStats = {});
    void AddAdditiveOverloads(bool passiveReset);
    void AddMultiplicativeOverloads();
    void AddActiveInfluences();
    void GrantRuneCharge(Overload& overload);
    void CalculatePercent(bool reset);
    void StatLimiter2();
    void SetHealCharges();
    void SetSkillRecovery();
    void KeepRebuilding();

    // Status effects and passives
    float StatusFactor() const;
    void CureFireAndPoison();
    void AddPassive(Ref<PassiveSkill> passive, int passiveRank, bool overload);
    void RemoveOverloadPassives();
    void SetPassives();
    void ActivatePassives(bool PassiveSkill::*listens, void (PassiveSkill::*react)(Ref<Object>), Ref<Object> target);

    // Damage
    float Mitigate(const Damage& damage) const;
    float DamageCap() const;
    void ShowHit(const Damage& damage, float shownAmount);
    bool AbsorbWithShield(float& amount);
    void DelayRegeneration(float forcedDelay);
    void LoseHealth(float amount);
    void Wound(float amount, float woundPercent);
    void DieOf(const Damage& damage);
    void ReactToHit(const Damage& damage, float amount);
    void Stun(bool hard, bool front, bool noSound, bool noStunImmunity);
    void Shake(ShakePower power);
    void Die();
    void CountDeath() const;
    void LeaveRemains(Ref<Object> remains) const;

    // The wind-up
    void RunCastBuffer();
    void RunWindUp();
    void RunComboWindow();
    void PreCast();
    bool IsReady(const Skill& skill) const;
    bool CanDash() const { return !isRooted() && !isCrippled(); }
    float AttackSpeedFor(const Skill& skill) const;
    Ref<Action> AdvanceCombo(Skill& skill);
    bool PassesBotChecks(Skill& skill, const Action& action);
    void StartWindUp(Skill& skill, const Action& action);
    void AnnounceUltimate(const Skill& skill);
    void AnimateWindUp(const Action& action, float attackSpeed);
    void DashOnWindUp(const Action& action, float attackSpeed);
    void SnapToAim();
    void ShowWindUp(const Action& action);
    void PlaceMarker(const Action& action);

    // The cast
    void CastSkill();
    ComboProgress CountCast(const Skill& skill, const Action& action);
    void StartLock(const Action& action, bool repeating, float attackSpeed);
    void PauseBot(const Skill& skill, const Action& action, bool finished);
    void ReleaseMarker(const Action& action);
    void DashOnCast(const Action& action, float attackSpeed);
    void ShowCast(const Action& action);
    void FireVolley(Skill& skill, Action& action);
    Ref<Object> LivingTarget();

    // Shots
    float MasteryFactor(ElementType type) const;
    float DamageFactor(const Shot& shot) const;
    float RollCrit(Projectile& projectile) const;
    void ScaleShot(const Shot& shot, const Projectile& projectile) const;
    Launch LaunchFor(const Shot& shot, const Projectile& projectile);

    // The frame
    void RunLock();
    void RunZoneSignals();
    void RunPassThrough();
    void RunDamageMeter();
    void RunConditions();
    void Live();
    void Regenerate();
    void HoldConditions();
    void UpdateGuard();
    void RecoverBalance();
    void RunForces();
    void StartDash(const Vec2& dash, float speedFactor);
    void ClearDash();
    void Fall();
    void DieInTheDeep();
    void RemoveBodyWhenDue();
    void Char_Move();
    void PlayFootsteps();
    void Animate();
};
