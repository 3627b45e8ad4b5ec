/*
 * Both queries climb from the widget through its parents and skip disabled components. Fading
 * multiplies, so 0.5 under 0.5 gives 0.25, while a single fading `pressThrough` is enough to let
 * presses past.
 */
#include "platform/ui/Opacity.h"

float Opacity::Of(const Object& widget)
{
    float share = 1;
    for (const Object* above = &widget; above; above = above->Parent().Get())
        if (const Ref<Opacity> opacity = above->Get<Opacity>(); opacity && opacity->IsEnabled())
            share *= Clamp01(opacity->value);
    return share;
}

bool Opacity::LetsPressesThrough(const Object& widget)
{
    for (const Object* above = &widget; above; above = above->Parent().Get())
        if (const Ref<Opacity> opacity = above->Get<Opacity>();
            opacity && opacity->IsEnabled() && opacity->pressThrough && opacity->value < 1)
            return true;
    return false;
}
