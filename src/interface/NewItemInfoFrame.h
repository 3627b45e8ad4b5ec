#pragma once

#include "platform/scene/Object.h"

class Equipment;
class Image;
class SpriteBehavior;
class Text;

/// Presents an item that has just been found. The hero takes no hits while it is up.
class NewItemInfoFrame final : public Component {
public:
    Ref<Image> itemIcon;
    Ref<Text> itemName;
    Ref<Text> itemStats;
    Ref<Text> itemDesc;
    Ref<Object> btn; ///< Closes it.

    DATA_FIELDS(itemIcon, itemName, itemStats, itemDesc, btn)

    bool active = false;

    void Set(Ref<Equipment> equip);
    void Close();

private:
    void OnCreate() override;

    Ref<SpriteBehavior> spriteBehavior;
    float buttonPushDelayTime = 0; ///< It cannot be closed before this time, so a press meant for a foe is ignored.
};
