/*
 * Keeps the charges of a skill and the cooldown that brings them back. SetCD spends charges and
 * starts the timer, which OnFrame runs down, may hold for a shield, and turns into a charge when
 * it ends.
 */
#include "combat/Skill.h"

#include "combat/Character.h"
#include "core/Rating.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace {

constexpr float cooldownMargin = 0.05f;
constexpr float lockMargin = 0.1f;
constexpr float intactShield = 0.75f;

} // namespace

void Skill::SetSkill(int addCharges)
{
    const int newMaximum = maxCharges + addCharges;
    // The bonus is added to maxCharges and not to the current maximum, so repeated calls do not
    // pile up.
    if (std::exchange(currentMaxCharges, newMaximum) != newMaximum)
        RefreshCharges();
}

void Skill::RefreshCharges()
{
    currentCd = 0;
    currentCharges = currentMaxCharges;
}

void Skill::AddCharges(int value)
{
    currentCharges += value;
}

void Skill::SetLock(float skillLockTime)
{
    skillLockTimer = skillLockTime + lockMargin;
}

void Skill::SetCD(bool full)
{
    currentCharges = full ? 0 : std::max(currentCharges - 1, 0);
    currentCd = skillCd + cooldownMargin + Random::Float(0, maxRandomCdAdd);
}

void Skill::OnCreate()
{
    // Filled now and not at the start, which would wipe out the bonus charges that its owner hands it in between.
    maxCharges = std::max(maxCharges, 1);
    currentMaxCharges = currentCharges = maxCharges;
}

void Skill::OnStart()
{
    if (startingCd.x > 0)
        currentCd = startingCd.x + cooldownMargin + Random::Float(0, startingCd.y);
}

void Skill::OnFrame()
{
    CountDown(skillLockTimer);
    if (currentCd <= 0)
        return;

    AdvanceCooldown();
    // Has to come between the other two steps: it overrides the advance just made, before a charge
    // could be given back.
    HoldWhileShielded();
    if (currentCd <= 0 && !rune)
        RestoreCharge();
}

void Skill::AdvanceCooldown()
{
    // A rune without charges stands still, so its cooldown stays above 0 until charges are added
    // or refreshed.
    if (!rune || currentCharges >= 1)
        currentCd -= Time::Delta() * RatingFactor(recoveryBonus);
}

void Skill::HoldWhileShielded()
{
    if (scriptTrigger == "shield" && owner && owner->getShieldCof() > intactShield)
        currentCd = skillCd + cooldownMargin;
}

void Skill::RestoreCharge()
{
    ++currentCharges;
    // With a maximum of 3, going from 1 to 2 starts the next cooldown, and reaching 3 leaves it
    // ended. Charges above the maximum are cut back here: 5 becomes 6 and then 3.
    if (currentCharges > currentMaxCharges || cdRestoreAllCharges)
        currentCharges = currentMaxCharges;
    else if (currentCharges < currentMaxCharges)
        currentCd = skillCd;
}
