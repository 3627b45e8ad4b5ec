/*
 * Keeps a layout in the list that Widgets::EndFrame walks; a deriving class that overrides these
 * must call them.
 */
#include "platform/ui/WorldLayout.h"

#include "platform/ui/Widgets.h"

void WorldLayout::OnEnable()
{
    Widgets::Get().worldLayouts.Add(*this);
}

void WorldLayout::OnDisable()
{
    Widgets::Get().worldLayouts.Remove(*this);
}
