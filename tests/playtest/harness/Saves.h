#pragma once

class GameData;

// Edits for `Session::PrepareSave`.

/// Every weapon, artefact and rune at its top rank, with the artefacts that keep a hero alive equipped.
void GiveBestGear(GameData& data);

/// Everything at rank 3, with artefacts from the first circle equipped.
void GiveMiddlingGear(GameData& data);

/// Unlocks and equips that weapon of the catalogue. Throws when there is none.
void GiveWeapon(GameData& data, int index);

void ChooseLanguage(GameData& data, int index);
