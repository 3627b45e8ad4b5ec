/*
 * Polls the target on each frame and scales its four bars, while other code calls in to float
 * numbers and texts over it. Health and wound cap jump to their shares; the trail and the shield
 * ease towards theirs. Damage numbers merge through a running total and a deadline that each hit
 * renews.
 */
#include "combat/TargetHpView.h"

#include "combat/Character.h"
#include "combat/Effects.h"
#include "combat/LootNumber.h"
#include "combat/Scaling.h"
#include "core/LocalizationManager.h"
#include "core/Numbers.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace {

constexpr float mergeTime = 0.25f;
constexpr float bossTrailHold = 0.25f;
constexpr float trailRate = 12;
constexpr float shieldRate = 16;

template <class Number>
Ref<Number> CreateAt(Ref<Number> prefab, Ref<Object> anchor)
{
    return PlaceEffect(prefab->object, anchor->Position(), anchor->Rotation(), anchor)->template Get<Number>();
}

void EaseBar(Object& bar, float share, float rate)
{
    // Closes a part of the gap on each frame: at rate 12 and a frame of 0.02 s that is 0.24, so a
    // bar going from 1 to 0.5 moves to 0.88 first.
    bar.SetLocalScale(Lerp(bar.LocalScale(), Vec3{share, 1, 1}, rate * Time::Delta()));
}

} // namespace

void TargetHpView::SetBarSize(float x)
{
    // The factor multiplies the present scale, so two calls with 2 widen the bars fourfold.
    main->SetLocalScale(main->LocalScale() * Vec3{x, 1, 1});
}

void TargetHpView::CreateDamageNumber(int dmgAmount, DamageNumberType type)
{
    if (dontShowNumbers)
        return;

    // Hits of 5, 7 and 4, each within mergeTime of the last, show 5, 12 and 16. A crit counts
    // towards the total too: a crit of 10 after a 5 shows 10, and a 4 after that shows 19.
    if (Time::Now() >= prevDmgResetTime)
        prevDmgAmount = 0;
    else if (prevDmgAmount > 0)
        DestroyChildren(numbersPoint);
    prevDmgAmount = SaturatingAdd(prevDmgAmount, dmgAmount);
    prevDmgResetTime = Time::Now() + mergeTime;

    // A crit shows its own amount, and moves out of reach of the next merge.
    const bool standsAlone = type == DamageNumberType::Crit;
    const Ref<DamageNumber> number = CreateAt(dmgNumberPrefab, numbersPoint);
    if (standsAlone)
        number->object->SetParent(object);
    number->SetNumber(std::to_string(standsAlone ? dmgAmount : prevDmgAmount), type);
}

void TargetHpView::CreateInfluenceText(const std::string& infName, const Color& color)
{
    if (dontShowNumbers)
        return;
    DestroyChildren(statusPoint);
    CreateAt(dmgNumberPrefab, statusPoint)->SetStatus("+ " + Localize(infName, StringCollection::System), color);
}

void TargetHpView::CreateLootNumber(int lootAmount, int type)
{
    if (!dontShowNumbers)
        CreateAt(lootNumberPrefab, numbersPoint)->SetNumber(std::to_string(lootAmount), type);
}

void TargetHpView::OnStart()
{
    main->SetActive(false);
}

void TargetHpView::OnFrame()
{
    if (!target || target->dead) {
        main->SetActive(false);
        return;
    }
    if (dontShowHpBar)
        return;

    ShowName();
    const Vec3 hp = target->GetHp();
    const float healthShare = Share(hp.x, hp.z);
    const float shieldShare = target->getShieldCof();
    // The exchange stores the new share while comparing it with the old one, so a heal restarts
    // the hold just as a hit does.
    if (target->isBoss && std::exchange(previusLifeCof, healthShare) != healthShare)
        afterEffectTime = Time::Now() + bossTrailHold;
    // This only ever shows the bars. Once visible they stay so, even at full health, until the
    // target is gone or dead.
    if (healthShare < 1 || (shieldShare > 0 && shieldShare < 1) || target->isBoss)
        main->SetActive(true);
    ScaleBars(healthShare, Share(hp.y, hp.z), shieldShare);
}

void TargetHpView::ShowName()
{
    if (!nameObj)
        return;
    nameObj->SetActive(static_cast<bool>(targetName));
    if (targetName)
        targetName->text = Localize(target->characterName, StringCollection::Names);
}

void TargetHpView::ScaleBars(float healthShare, float woundCapShare, float shieldShare)
{
    const auto& [healthBar, trailBar, woundCapBar, shieldBar] = hpBars;
    healthBar->SetLocalScale({healthShare, 1, 1});
    // The second test lets the trail follow a heal during the hold, so it never waits while
    // shorter than the health bar. Targets that are no boss have no hold.
    if (Time::Now() > afterEffectTime || trailBar->LocalScale().x < healthShare)
        EaseBar(*trailBar, healthShare, trailRate);
    woundCapBar->SetLocalScale({woundCapShare, 1, 1});
    EaseBar(*shieldBar, shieldShare, shieldRate);
}
