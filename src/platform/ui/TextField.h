#pragma once

#include "platform/scene/Object.h"

/// One line of text that the player types.
class TextField final : public Component {
public:
    std::string text;
};
