#pragma once

#include "platform/scene/Object.h"

class ActionHud;
class Image;
class Overload;
class SpriteBehavior;
class Text;

/// One card of the offer of run modifiers.
class OverloadSlot final : public Component {
public:
    Ref<Image> slotIcon;
    Ref<Text> slotName;
    Ref<Text> slotText;
    Ref<SpriteBehavior> selectFx;

    DATA_FIELDS(slotIcon, slotName, slotText, selectFx)

    Ref<Overload> overload; ///< Stays after the offer closes, so that the next one differs.
    Ref<ActionHud> hudControl;
    bool selected = false;

    void SetOverload(Ref<Overload> offered, Ref<ActionHud> hud);
    void EquipOverload();

private:
    void OnFrame() override;

    std::string PassiveText() const;

    float blockTime = 0; ///< Picks are refused before this time.
};
