#pragma once

#include "combat/Character.h"
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/ResourceList.h"
#include "interface/ActionHud.h"
#include "support/CombatTest.h"

/// The game's own HUD and screens around a plain hero on an empty floor, with the catalogue in fixtures/Hud.
class HudTest : public CombatTest {
protected:
    void SetUp() override;

    /// Starts the game afresh with the current options, and waits until the HUD takes input.
    void EnterHome();

    static ActionHud& Hud() { return *Hub().GetHud(); }
    static Character& Hero() { return *Hub().GetPlayerCharacter(); }

    /// An object below the HUD, named as content would name it.
    static Object& Widget(std::string_view names);
    static bool IsShown(std::string_view names) { return Widget(names).IsActiveInScene(); }
    static const std::string& TextOf(std::string_view names);

    void Click(const Object& widget, int times = 1) const { ClickAt(MiddleOf(widget), times); }
    void Click(std::string_view names, int times = 1) const { Click(Widget(names), times); }
    void Open(MenuCode code) const;

    /// Holds the peace layout, as the zone over the base does.
    void MakePeace() const;
};
