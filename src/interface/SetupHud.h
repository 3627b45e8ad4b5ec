#pragma once

#include "interface/HudCodes.h"
#include "platform/scene/Object.h"

class ActionHud;
class EquipSlot;

/// The screen on which the player chooses what to carry: the equipped slots, or the list of items for one of them.
class SetupHud final : public Component {
public:
    std::vector<Ref<EquipSlot>> equipSlots; ///< By equipment slot.
    Ref<Object> frame1;                     ///< The slots.
    Ref<Object> frame2;                     ///< The list.
    std::array<Ref<Object>, 3> slotTypeTxt; ///< The captions of the list: weapons, artefacts, runes.
    Ref<Object> itemListContent;
    Ref<EquipSlot> equipSlotPrefab;

    DATA_FIELDS(equipSlots, frame1, frame2, slotTypeTxt, itemListContent, equipSlotPrefab)

    Ref<ActionHud> mainHud;

    void SetIndex(int slot);
    void SetInput(MenuCode code);
};
