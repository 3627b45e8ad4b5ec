#pragma once

#include "combat/DamageNumber.h"

class Character;
class LootNumber;

/// The bars, the name and the numbers that float over a character. The HUD keeps one of its own as the boss bar.
class TargetHpView final : public Component {
public:
    Ref<Object> main;                  ///< The bars; hidden until there is something to show.
    std::array<Ref<Object>, 4> hpBars; ///< Health, trailing health, wound cap and shield, each scaled on x.
    Ref<Object> numbersPoint;
    Ref<Object> statusPoint;
    Ref<Text> targetName;
    Ref<Object> nameObj;
    Ref<Character> target;
    bool dontShowHpBar = false;
    bool dontShowNumbers = false;
    Ref<DamageNumber> dmgNumberPrefab;
    Ref<LootNumber> lootNumberPrefab;

    DATA_FIELDS(main, hpBars, numbersPoint, statusPoint, targetName, nameObj, target, dontShowHpBar, dontShowNumbers,
                dmgNumberPrefab, lootNumberPrefab)

    void SetBarSize(float x);

    /// Hits in quick succession show as one growing total.
    void CreateDamageNumber(int dmgAmount, DamageNumberType type);
    void CreateInfluenceText(const std::string& infName, const Color& color);
    void CreateLootNumber(int lootAmount, int type);

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowName();
    void ScaleBars(float healthShare, float woundCapShare, float shieldShare);

    int prevDmgAmount = 0;      ///< The total of the running burst of hits.
    float prevDmgResetTime = 0; ///< When that burst ends.
    float afterEffectTime = 0;  ///< Until when a boss's trailing bar holds still.
    float previusLifeCof = 0;   ///< The share of health that a boss had last.
};
