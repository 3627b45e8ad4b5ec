#pragma once

#include "platform/ui/Widgets.h"

/// While this runs the input actions read as idle, and only the widgets on and below its object take presses.
class Modal final : public Component {
    void OnEnable() override { Widgets::Get().BeginModal(*object); }
    void OnDisable() override { Widgets::Get().EndModal(*object); }
};
