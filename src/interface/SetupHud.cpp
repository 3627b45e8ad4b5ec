/*
 * Hands slot picks and menu codes on to `mainHud`, which must be set beforehand.
 */
#include "interface/SetupHud.h"

#include "interface/ActionHud.h"

void SetupHud::SetIndex(int slot)
{
    mainHud->SetEquipIndex(slot);
}

void SetupHud::SetInput(MenuCode code)
{
    mainHud->MenuAction(code);
}
