#pragma once

#include "interface/HudCodes.h"
#include "platform/scene/Object.h"

class ActionHud;
class Equipment;
class SkinButton;
class SpriteBehavior;
class Text;

/// The outfit screen: it shows the chosen outfit on the stage, equips it, or sells it for gems.
class SkinsHud final : public Component {
public:
    Ref<Object> itemListContent;
    Ref<SkinButton> skinButtonPrefab;
    Ref<Object> unlockButton;
    Ref<Text> unlockCostText;
    Ref<Text> unlockConditionText;
    Ref<SpriteBehavior> unlockFx;
    Ref<Object> secretModelPrefab; ///< Stands in for a secret outfit that is still locked.

    DATA_FIELDS(itemListContent, skinButtonPrefab, unlockButton, unlockCostText, unlockConditionText, unlockFx,
                secretModelPrefab)

    Ref<ActionHud> mainHud;
    int selectionIndex = 0; ///< The catalogue index of the outfit on the stage.

    void ShowSkin(Ref<SkinButton> skinBtn, Ref<Equipment> skin, int skinId);
    void SetSkin(int skinId);
    void UnlockSkin();
    void SetInput(MenuCode code);

private:
    void ShowSecret();

    Ref<Equipment> currentSkin;
    Ref<SkinButton> currentSkinButton;
};
