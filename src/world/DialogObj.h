#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Sprite.h"

/// A single line of dialog with a speaker of its own.
class DialogObj final : public Component {
public:
    Sprite mainPortraitOverride;
    std::string npcNameOverride;
    std::string mainText;

    DATA_FIELDS(mainPortraitOverride, npcNameOverride, mainText)
};
