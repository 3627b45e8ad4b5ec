/*
 * Passes slider values on unchanged to the game data of the GameSystem instance and keeps no
 * state.
 */
#include "interface/GameSettings.h"

#include "core/GameData.h"
#include "core/GameSystem.h"

void GameSettings::SetVolumeSound(float sliderValue)
{
    GameSystem::Instance()->GetData()->SetVolumeSound(sliderValue);
}

void GameSettings::SetVolumeMusic(float sliderValue)
{
    GameSystem::Instance()->GetData()->SetVolumeMusic(sliderValue);
}
