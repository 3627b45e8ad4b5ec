#include "combat/Skill.h"
#include "interface/HudTest.h"
#include "interface/WorldLabels.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Opacity.h"
#include "platform/ui/Widgets.h"

namespace {

class GivingWay : public HudTest {
protected:
    static constexpr float faint = 0.3f; ///< As `GiveWay` has it in the game's content.

    /// The point of the floor that the screen shows at the middle of the widget.
    static Vec3 FloorUnder(const Object& widget)
    {
        const Ray ray = Camera::Main()->ScreenPointToRay(MiddleOf(widget));
        return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
    }

    static float OpacityOf(std::string_view names) { return Opacity::Of(Widget(names)); }

    /// A way out of a room, whose sign is drawn at that point of the floor.
    Ref<Canvas> SpawnSign(const Vec3& at)
    {
        const Ref<Object> room = Spawn(fmt::format(R"(
Room: {{}}
children:
  exit:
    ExitMarker: {{sign: $sign}}
    children:
      sign:
        position: [{}, {}, {}]
        children:
          canvas: {{scale: 0.025, Canvas: {{space: world}}, children: {{chevron: {{Rect: {{size: [56, 35]}}, Image: {{}}}}}}}}
)",
                                                   at.x, at.y, at.z));
        return room->Find("exit/sign/canvas")->Get<Canvas>();
    }
};

TEST_F(GivingWay, AFoeUnderTheSkillButtonsFadesThemUntilItIsGone)
{
    const Ref<Character> foe = SpawnFoe({.at = FloorUnder(Widget("controls/attack"))});
    RunSeconds(0.5);
    EXPECT_NEAR(OpacityOf("controls/dash"), faint, 0.01f);
    EXPECT_NEAR(OpacityOf("controls/attack"), faint, 0.01f) << "the buttons give way together";
    EXPECT_EQ(OpacityOf("main/status"), 1) << "nothing lies under the hero's bars";

    foe->dead = true;
    RunSeconds(0.3);
    EXPECT_LT(OpacityOf("controls/dash"), 1) << "it lingers a little, as a foe may step back";
    RunSeconds(1);
    EXPECT_EQ(OpacityOf("controls/dash"), 1);
}

TEST_F(GivingWay, TheSignOfAWayOutUnderTheButtonsStaysAtItsDoorway)
{
    const Ref<Canvas> sign = SpawnSign(FloorUnder(Widget("controls/ability")));
    RunSeconds(1);
    EXPECT_LT(OpacityOf("controls/ability"), 1);
    EXPECT_LT(glm::length(sign->shift), 0.5f) << "it is not pushed into the room";
    const Box drawn = WorldLabels::OnScreen(*sign, *Camera::Main());
    EXPECT_TRUE(drawn.Contains(Canvas::FromScreen(MiddleOf(Widget("controls/ability")))));
}

TEST_F(GivingWay, ASignStandsAtItsDoorwayUnderAButtonFromItsFirstFrameButNeverUnderTheHerosBars)
{
    // A way out opens as a fight ends, under whatever the HUD shows there: the sign must not show up beside the hero
    // for the frame or two before the panel has faded, and then glide back.
    const struct {
        std::string_view panel;
        bool fades;
    } cases[] = {{"controls/ability", true}, {"main/status", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        const Ref<Canvas> sign = SpawnSign(FloorUnder(Widget(c.panel)));
        for (int frame = 0; frame < 30; ++frame) {
            SCOPED_TRACE(frame);
            RunFrames(1);
            const Box drawn = WorldLabels::OnScreen(*sign, *Camera::Main());
            ASSERT_FALSE(drawn.IsEmpty());
            if (c.fades) {
                EXPECT_LT(glm::length(sign->shift), 0.5f) << "it steps aside from a panel that will fade for it";
                continue;
            }
            for (const Box& piece : WorldLabels::PiecesOf(Widget(c.panel)))
                EXPECT_TRUE(drawn.Intersection(piece).IsEmpty()) << "it stands under a panel that never fades";
        }
        EXPECT_EQ(OpacityOf(c.panel) < 1, c.fades);
        EnterHome();
    }
}

TEST_F(GivingWay, TheHerosBarsAndTheBossBarStayFullyDrawnAndKeepASignOutFromUnderThem)
{
    // The player needs these most in the thick of a fight, over a foe or a pit of lava.
    for (const std::string_view panel : {"main/status", "screens/bossBar"}) {
        SCOPED_TRACE(panel);
        const Ref<Character> boss = SpawnFoe({.at = FloorUnder(Widget("screens/bossBar"))});
        Hub().SetBoss(boss);
        RunFrames(2);
        SpawnFoe({.at = FloorUnder(Widget(panel))});
        const Ref<Canvas> sign = SpawnSign(FloorUnder(Widget(panel)));
        RunSeconds(1);

        EXPECT_EQ(OpacityOf(panel), 1);
        const Box drawn = WorldLabels::OnScreen(*sign, *Camera::Main());
        ASSERT_FALSE(drawn.IsEmpty());
        for (const Box& piece : WorldLabels::PiecesOf(Widget(panel)))
            EXPECT_TRUE(drawn.Intersection(piece).IsEmpty()) << "the sign steps out from under the panel";
        EnterHome();
    }
}

TEST_F(GivingWay, AFaintButtonStillTakesAFingerWhileAMouseClicksThroughIt)
{
    for (const bool touch : {true, false}) {
        SCOPED_TRACE(touch);
        options.touch = touch;
        EnterHome();
        const Ref<Character> foe = SpawnFoe({.at = FloorUnder(Widget("controls/dash"))});
        RunSeconds(0.5);
        ASSERT_LT(OpacityOf("controls/dash"), 1);

        Click("controls/dash");
        RunSeconds(0.3);
        EXPECT_EQ(Hero().SkillAt(SkillSlot::Dash)->currentCd > 0, touch) << "the button casts the dash";
        if (!touch) {
            const Vec3 towardFoe = Normalized(WithY(foe->object->Position() - Hero().object->Position(), 0));
            EXPECT_GT(glm::dot(Hero().charObj->Forward(), towardFoe), 0.9f) << "the click strikes at the foe";
        }
    }
}

TEST_F(GivingWay, AMouseStillPressesAFaintSettingsButton)
{
    // Nothing but this button opens the settings, so a click on it must not go to the foe under it.
    SpawnFoe({.at = FloorUnder(Widget("main/openSettings"))});
    RunSeconds(0.5);
    ASSERT_LT(OpacityOf("main/openSettings"), 1);

    Click("main/openSettings");
    RunSeconds(0.5);
    EXPECT_TRUE(IsShown("settings/backdrop"));
    EXPECT_EQ(Logged("attack!"), 0);
}

} // namespace
