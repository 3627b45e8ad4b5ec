#pragma once

#include "core/Enums.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Sprite.h"

class Action;
class Character;

/// The places in an equipped character's list of skills.
namespace SkillSlot {
constexpr int Attack = 0;
constexpr int DashAttack = 1; ///< The attack while a dash window is open.
constexpr int Dash = 2;
constexpr int Ability = 3;
constexpr int Ultimate = 4;
constexpr int Rune = 5;
constexpr int Count = 6;
} // namespace SkillSlot

/// One of a character's skills: a combo of actions, and the charges that pay for it. A cast spends a charge, and the
/// cooldown brings them back one at a time.
class Skill final : public Component {
public:
    // What it is
    std::string skillName;
    Sprite skillIcon;
    SkillType skillType = SkillType::attack;
    bool dash = false;     ///< Breaks the running action, and is refused while rooted or crippled.
    float triggerTime = 0; ///< The length of the dash window that a dash opens.
    bool rune = false;     ///< Its cooldown only spaces the casts, and gives no charge back.
    bool ultimate = false; ///< Needs the full gauge, and spends it.
    float ultimateChargeRate = 1;
    AudioClip ultimateSound;
    Color ultimateColor; ///< What the HUD flashes.

    // The combo
    std::vector<Ref<Action>> actions;
    bool randomizeActions = false;
    bool cycleActions = false;  ///< One press runs the whole combo.
    int cycleLoops = 0;         ///< Extra passes of such a cycle.
    int cycleLoopFromIndex = 0; ///< The step that follows the last.
    bool getAttackSpeedBonus = true;

    // Charges and cooldown
    float skillCd = 0; ///< Seconds for one charge.
    float maxRandomCdAdd = 0;
    Vec2 startingCd; ///< Before the first use: x seconds, and up to y more.
    int maxCharges = 1;
    bool cdRestoreAllCharges = false;
    bool getRecoveryBonus = true;
    std::string scriptTrigger; ///< "shield" holds the cooldown while the owner's shield is mostly intact.

    // For bots
    Vec2 useRange; ///< The distances between which it is used.
    Vec2 useHp;    ///< The percentages of health between which it is used; zero for any.
    float botUseTime = 1;
    float botCastChance = 0; ///< Percent chance that the bot passes on it.

    DATA_FIELDS(skillName, skillIcon, skillType, dash, triggerTime, rune, ultimate, ultimateChargeRate, ultimateSound,
                ultimateColor, actions, randomizeActions, cycleActions, cycleLoops, cycleLoopFromIndex,
                getAttackSpeedBonus, skillCd, maxRandomCdAdd, startingCd, maxCharges, cdRestoreAllCharges,
                getRecoveryBonus, scriptTrigger, useRange, useHp, botUseTime, botCastChance)

    // State
    Ref<Character> owner;
    int currentMaxCharges = 0;
    int currentCharges = 0;
    float currentCd = 0;
    float recoveryBonus = 0; ///< The rating that speeds the cooldown up.
    float comboTimer = 0;
    float skillLockTimer = 0; ///< No wind-up starts while it runs.

    /// Sets the bonus on `maxCharges`. A changed maximum refills the skill.
    void SetSkill(int addCharges);
    void RefreshCharges();

    /// May go above the maximum.
    void AddCharges(int value);
    void SetLock(float skillLockTime);

    /// Spends one charge, or with `full` all of them, and starts the cooldown.
    void SetCD(bool full);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void AdvanceCooldown();
    void HoldWhileShielded();
    void RestoreCharge();
};
