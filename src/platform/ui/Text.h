#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Font.h"

/// UTF-8 text that wraps in its rectangle and shrinks to fit.
class Text final : public Component {
public:
    std::string text;
    Font font;
    float fontSize = 24;
    Color color = opaqueWhite;
};
