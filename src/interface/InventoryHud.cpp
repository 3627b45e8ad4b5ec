/*
 * Passes slot picks and menu codes straight on to `mainHud`, which must be set before either call.
 */
#include "interface/InventoryHud.h"

#include "interface/ActionHud.h"

void InventoryHud::SetIndex(int slot)
{
    mainHud->SetEquipIndex(slot);
}

void InventoryHud::SetInput(MenuCode code)
{
    mainHud->MenuAction(code);
}
