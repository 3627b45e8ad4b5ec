#pragma once

#include "platform/scene/Object.h"

class Character;
class Projectile;

/// Fires a shot without a button: on the events that it listens for, or on a timer if it listens for none.
class PassiveSkill final : public Component {
public:
    std::string passiveSkillName;
    std::string description; ///< The key of a text with placeholders.

    // When it fires
    float cooldown = 1;
    float maxRandomCooldown = 0;
    Vec2 startingCd;  ///< Before the first firing: x seconds, and up to y more.
    float chance = 0; ///< Percent chance that an event fires it; 0 for always.
    bool castOnHit = false;
    bool castOnGotHit = false;
    bool castOnKill = false;
    bool castOnDie = false;
    bool castOnDash = false;

    // What it fires, and where
    float damageModifier = 1; ///< On the owner's power.
    float damageValue = 1;    ///< Flat damage on top.
    float specialValue = 0;
    float startHeight = 0;
    float maxDistance = 5;
    bool castOnRandomTarget = false;
    bool alwaysCastOnSelfPosition = false;

    // How it grows with rank
    int rank = 0;
    bool powerUpCooldown = false;
    float cooldownPowerUpMod = 1;
    bool powerUpDamage = false;
    float powerUpMod = 1;
    bool powerUpChance = false;
    float chancePowerUpMod = 1;
    bool powerUpSpecialValue = false;
    float specialValuePowerUpMod = 1;

    DATA_FIELDS(passiveSkillName, description, cooldown, maxRandomCooldown, startingCd, chance, castOnHit, castOnGotHit,
                castOnKill, castOnDie, castOnDash, projectile, damageModifier, damageValue, specialValue, startHeight,
                maxDistance, castOnRandomTarget, alwaysCastOnSelfPosition, rank, powerUpCooldown, cooldownPowerUpMod,
                powerUpDamage, powerUpMod, powerUpChance, chancePowerUpMod, powerUpSpecialValue, specialValuePowerUpMod)

    bool overload = false; ///< Granted by an item or a run modifier, and so replaced by the next passive reset.

    void SetPassive(Ref<Character> newOwner) { owner = newOwner; }

    /// An event that it listens for has happened to `target`.
    void OnHitEffect(Ref<Object> target);

    /// Its owner has just died, which no cooldown can wait for.
    void OnDeathEffect(Ref<Object> target);

    /// The description in the current language, with the damage as it would be at that rank and with that factor.
    std::string GetInfo(int playerRank, float playerMod) const;

private:
    void OnStart() override;
    void OnFrame() override;

    bool ListensForEvents() const;
    bool RollChance() const;
    void Fire(Ref<Object> hitTarget);

    Ref<Projectile> projectile;

    Ref<Character> owner;
    float nextFireTime = 0;
};
