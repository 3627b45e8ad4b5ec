/*
 * Builds the small game that the HUD tests play in, and drives it by menu codes and widget names.
 * Set-up writes the documents first and enters home last, because the restart has to find them.
 * Helpers that change the HUD's state run two frames before they return, so a test can read the
 * result at once.
 */
#include "interface/HudTest.h"

#include "platform/content/Blueprint.h"
#include "platform/ui/Text.h"

void HudTest::SetUp()
{
    CombatTest::SetUp();
    framesPerGesture = 2; // One more for the HUD to show its answer.
    Write("System/GameData", "base: Hud/GameData");
    Write("System/LootPoint", "LootPoint: {}");
    Write("Prefabs/General/nextLevelZone", "TriggerZone: {}");
    Write("Scenes/home", "base: Hud/home");
    Write("Characters/hero",
          "{base: Combat/fighter, Character: {dieTime: 1}, StatList: {power: 0}, MessagingSystem: {}}");
    EnterHome();
}

void HudTest::EnterHome()
{
    Restart();
    Hub().LoadHome();
    RunFrames(3);
    // A failed ASSERT leaves only this function, and the calling test still runs on.
    ASSERT_TRUE(RunUntil([] { return !IsShown("loading"); }));
}

Object& HudTest::Widget(std::string_view names)
{
    return FindByName(*Hud().object, names, Content::Document("System/PlayerControl"));
}

const std::string& HudTest::TextOf(std::string_view names)
{
    return Widget(names).Get<Text>()->text;
}

void HudTest::Open(MenuCode code) const
{
    Hud().MenuAction(code);
    RunFrames(2);
}

void HudTest::MakePeace() const
{
    Hero().peaceTrigger = 1000;
    RunFrames(2);
}
