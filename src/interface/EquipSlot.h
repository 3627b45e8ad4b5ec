#pragma once

#include "platform/scene/Object.h"

class ActionHud;
class Character;
class CostView;
class Equipment;
class Image;
class Material;
class SpriteBehavior;
class Text;

enum class CardRole { Equipped, ListEntry, ItemView };

constexpr std::string_view EnumNames(CardRole)
{
    return "Equipped, ListEntry, ItemView";
}

/// The card of a weapon, artefact or rune. It needs an icon, a name and a text; all its other parts are optional.
class EquipSlot final : public Component {
public:
    CardRole slotType = CardRole::Equipped;
    Ref<Image> slotIcon;
    Ref<Text> slotName;
    Ref<Text> slotText;
    Ref<Text> slotTextNextRank;
    Ref<Text> slotTextLore;
    Ref<Text> slotTextMax; ///< Repeats `slotText` in the look of the top rank.
    Ref<Object> lockObj;

    // Upgrades
    Ref<Object> upgradeFrame;
    Ref<Object> maxFrame;
    Ref<CostView> costView;
    Ref<Object> upgradeButtonOn;
    Ref<Object> upgradeButtonOff; ///< Stands in while the wallet does not cover the cost.
    Ref<Object> upgradeButtonGem;
    Ref<Object> upgradeStatus;   ///< Shown while an upgrade runs.
    Ref<Object> upgradeGemFrame; ///< The offer to rush it.
    Ref<Text> upgradeTimerTxt;
    Ref<Text> upgradeGemTxt;
    Ref<SpriteBehavior> upgradedFx;

    DATA_FIELDS(slotType, slotIcon, slotName, slotText, slotTextNextRank, slotTextLore, slotTextMax, lockObj,
                upgradeFrame, maxFrame, costView, upgradeButtonOn, upgradeButtonOff, upgradeButtonGem, upgradeStatus,
                upgradeGemFrame, upgradeTimerTxt, upgradeGemTxt, upgradedFx)

    int itemId = 0; ///< The item's index in its catalogue.
    int slot = 0;
    Ref<Equipment> currentEquipment;
    bool locked = false;

    void SetEquipment(Ref<Equipment> equip, Ref<Character> character);
    void SetSlot(int slotIndex, int id, Ref<ActionHud> hud);

    // Its buttons
    void EquipItem();
    void ViewItem();
    void SetUpgrade();
    void SetUpgradeGem();
    void UpgradeError();

private:
    void OnFrame() override;

    Material& imgMat() const; ///< The icon's own, so greying it leaves other cards alone.
    void ResetLook();
    void ShowEmpty();
    void WriteName();
    void WriteStats();
    void WriteWeaponStats();
    void WriteRuneText();
    void WriteArtefactStats();
    void WriteSpecial();
    void ShowTopRank();
    void ShowLocked();
    void ShowUpgradeOffer();
    void ShowRunningUpgrade();
    void ShowFinishedUpgrade();

    Ref<ActionHud> hudControl;
    Ref<Character> currentChar;
};
