#include "interface/HudTest.h"

#include "platform/content/Blueprint.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

void HudTest::SetUp()
{
    CombatTest::SetUp();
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

Vec2 HudTest::MiddleOf(const Object& widget)
{
    return Widgets::ScreenBox(widget).Center();
}

void HudTest::Click(const Object& widget, int times) const
{
    for (int i = 0; i < times; ++i) {
        if (options.touch) {
            Input::FingerDown(0, MiddleOf(widget));
            Input::FingerUp(0);
        } else {
            Input::MoveMouse(MiddleOf(widget));
            Input::Press(Control::leftButton);
            Input::Release(Control::leftButton);
        }
    }
    RunFrames(2);
}

void HudTest::Tap(std::string_view control) const
{
    Input::Press(control);
    Input::Release(control);
    RunFrames(2);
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

void HudTest::KillHero() const
{
    Hero().oneHitProtection = false;
    Hero().DoDamage({.amount = 9999, .type = ElementType::absolute});
    RunFrames(2);
}
