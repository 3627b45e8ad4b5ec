#pragma once

#include "support/EngineTest.h"

class Character;
class GameData;
class GameSystem;
class ResourceList;

/// An engine that knows the game's components.
class GameTest : public EngineTest {
protected:
    GameTest();

    static GameSystem& Hub();
    static GameData& Data();
    static ResourceList& Wallet();

    static void Kill(Ref<Character> character);

    /// Puts a catalogue that no retuning touches in place of the game's: the weapons "tedge" and "axe", the artefacts
    /// "socket" and "charm", a rune, the outfits "plain" and "fancy", four achievements and two loot tables. Call it
    /// before the hub is first asked for. `tuning` is YAML that overrides fields of `GameData`.
    void UseSmallCatalogue(std::string_view tuning = "") const;
};
