#pragma once

#include "interface/HudCodes.h"
#include "platform/scene/Object.h"

class ActionHud;
class EquipSlot;

/// The smith's screen: the items that can be upgraded, or one of them with its next rank and the price.
class InventoryHud final : public Component {
public:
    Ref<Object> frame1;                     ///< The frame around both.
    Ref<Object> frame2;                     ///< The list.
    Ref<Object> frame3;                     ///< The item view.
    std::array<Ref<Object>, 3> slotTypeTxt; ///< Captions, which its one list does without; any may be none.
    Ref<Object> resView;
    Ref<Object> itemListContent;
    Ref<EquipSlot> itemViewSlot;
    Ref<EquipSlot> equipSlotPrefab;

    DATA_FIELDS(frame1, frame2, frame3, slotTypeTxt, resView, itemListContent, itemViewSlot, equipSlotPrefab)

    Ref<ActionHud> mainHud;

    void SetIndex(int slot);
    void SetInput(MenuCode code);
};
