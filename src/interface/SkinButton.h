#pragma once

#include "platform/scene/Object.h"

class Equipment;
class SkinsHud;
class Text;

/// One outfit in the list of the outfit screen.
class SkinButton final : public Component {
public:
    Ref<Object> skinUnlocked;
    Ref<Object> skinLocked;
    Ref<Object> selection;
    Ref<Text> skinName;

    DATA_FIELDS(skinUnlocked, skinLocked, selection, skinName)

    int skinIndex = 0;

    void SetSkinButton(Ref<SkinsHud> screen, Ref<Equipment> outfit, int index);

    /// Puts the outfit on the stage and, if it is owned, on the hero.
    void ChooseSkin();
    void Unlock();

private:
    void OnFrame() override;

    Ref<Equipment> skin;
    Ref<SkinsHud> skinsHud;
};
