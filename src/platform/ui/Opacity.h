#pragma once

#include "platform/scene/Object.h"

/// Draws its object and all the widgets under it at a share of their own opacity, as one, while whatever animates their
/// colours goes on as before. A panel fades this way to let the player see what lies behind it.
class Opacity final : public Component {
public:
    float value = 1;
    bool pressThrough = false; ///< While it is below 1, presses go past what it fades, to what lies beneath.

    DATA_FIELDS(value, pressThrough)

    /// The share at which a widget is drawn: the product of the opacities on it and above it.
    static float Of(const Object& widget);

    /// Whether a press on the widget goes past it, as something above it is fading with `pressThrough`.
    static bool LetsPressesThrough(const Object& widget);
};
