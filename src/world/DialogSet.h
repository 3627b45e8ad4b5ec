#pragma once

#include "platform/scene/Object.h"

/// The lines of one dialog, and who speaks them.
class DialogSet final : public Component {
public:
    Ref<Object> mainPortrait;         ///< A template.
    std::string npcName;              ///< A key of the names.
    bool random = false;              ///< One line at random, instead of all in turn.
    std::vector<std::string> dialogs; ///< Keys of the dialog texts.

    DATA_FIELDS(mainPortrait, npcName, random, dialogs)
};
