/*
 * Floats canvases in the world and checks how the layout shifts, fades or leaves them out to keep
 * them clear of panels, the hero and one another. The first fixture has a bare camera and one
 * panel; the second runs the game's HUD with foes that carry a bar canvas and a name canvas. Both
 * measure through WorldLabels::OnScreen, whose box is empty for a label left out, and read shift,
 * opacity and crowdedOut from the canvas. The layout acts as frames run, so a test changes the
 * scene, runs frames and then measures.
 */
#include "interface/WorldLabels.h"

#include "combat/DamageNumber.h"
#include "combat/TargetHpView.h"
#include "interface/HudTest.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/scene/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

// The camera sees 18 units of the world from top to bottom, which the screen shows as 720 canvas units.
constexpr float unitsPerMetre = 40;

class FloatingLabels : public EngineTest {
protected:
    FloatingLabels()
    {
        options.registerComponents = [](ComponentRegistry& registry) { registry.Add<WorldLabels>("WorldLabels"); };
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        // Camera size 9 is half the height in view, which gives the 18 units behind unitsPerMetre.
        // The panel's Rect has to agree with Bars().
        hud = Spawn(R"(
WorldLabels: {panels: [$screen/bars]}
children:
  camera: {position: [0, 0, -50], Camera: {size: 9}}
  screen:
    Canvas: {}
    children: {bars: {Rect: {position: [0, 0], size: [200, 100]}, Image: {}}}
)");
    }

    /// A name that floats at that point of the world, or a number with `order` 1.
    Ref<Canvas> SpawnLabel(const Vec2& at, const Vec2& size = {120, 24}, int order = 0)
    {
        // The scale of 0.025 cancels unitsPerMetre, 40 * 0.025 = 1, so a label of 120 by 24 is
        // also drawn 120 by 24 canvas units.
        const Ref<Object> label = Spawn(fmt::format(R"(
position: [{}, {}, 0]
scale: 0.025
Canvas: {{space: world, order: {}}}
children: {{name: {{Rect: {{size: [{}, {}]}}, Image: {{}}}}}}
)",
                                                    at.x, at.y, order, size.x, size.y));
        return label->Get<Canvas>();
    }

    static Box Drawn(const Canvas& label) { return WorldLabels::OnScreen(label, *Camera::Main()); }
    static Box Bars() { return {{-100, -50}, {100, 50}}; }
    static bool Overlap(const Box& a, const Box& b) { return !a.Intersection(b).IsEmpty(); }
    // The intersection keeps the inner box's size just when no part of it is cut off.
    static bool Inside(const Box& inner, const Box& outer) { return inner.Intersection(outer).Size() == inner.Size(); }

    Ref<Object> hud;
};

TEST_F(FloatingLabels, ALabelStepsOutFromUnderAPanelByTheShortestWayAndReturnsWhenItCloses)
{
    // Labels under the panel's middle, nearer its right edge, and near its top.
    const struct {
        Vec2 at;
        // The shortest way out. For the first label, 12 units above the middle, up takes 50, down
        // 74 and sideways 160. For the second, at x = 100, right takes 60 and up 62, a close
        // choice.
        Vec2 way;
    } cases[] = {{{0, 0.3f}, {0, 1}}, {{2.5f, 0}, {1, 0}}, {{0, -1.1f}, {0, -1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.x * 10 + c.at.y);
        const Ref<Canvas> label = SpawnLabel(c.at);
        RunFrames();
        EXPECT_FALSE(Overlap(Drawn(*label), Bars()));
        EXPECT_GT(glm::dot(label->shift, c.way), 0);
        // Swapping the components of way gives the other axis: for {0, 1} this picks out shift.x.
        EXPECT_NEAR(glm::dot(label->shift, Vec2{c.way.y, c.way.x}), 0, 0.01f) << "it moves along one axis only";
        // Half the panel's width, half the label's and 12 to spare.
        EXPECT_LT(glm::length(label->shift), 100 + 60 + 12) << "no farther than across the panel";

        hud->Find("screen/bars")->SetActive(false);
        RunSeconds(1);
        EXPECT_NEAR(glm::length(label->shift), 0, 0.5f);
        EXPECT_NEAR(Drawn(*label).Center().x, c.at.x * unitsPerMetre, 0.5f);
        hud->Find("screen/bars")->SetActive(true);
        Destroy(label->object);
        RunFrames();
    }
}

TEST_F(FloatingLabels, ALabelIsMeasuredWhereTheCameraShowsItAtAnyPoseAndScreen)
{
    const Ref<Canvas> label = SpawnLabel({4.2f, -1.7f});
    label->object->SetRotation(FromEuler({45, 20, 0}));
    const Ref<Object> camera = Camera::Main()->object;
    const struct {
        Vec2i screen;
        Vec3 at, turn;
    } cases[] = {{{1280, 720}, {0, 0, -50}, {0, 0, 0}},
                 {{1280, 720}, {13.3f, 26, -21.5f}, {45, 0, 0}},
                 {{2340, 1080}, {-20, 24, -20}, {45, 20, 0}},
                 {{1024, 768}, {5.5f, 12, -8}, {60, -35, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.x + c.at.x);
        Application::Get().screenSize = c.screen;
        camera->SetPosition(c.at);
        camera->SetRotation(FromEuler(c.turn));
        const Box name{{-60, -12}, {60, 12}};
        // Works out the same box by another route: each corner goes through the label's pose, the
        // camera and the screen's scale, and the box is drawn around the results. No frame runs
        // between the cases, so OnScreen has to use the camera and screen as they stand at the
        // call.
        const Box expected = name.Around([&](const Vec2& corner) {
            return Canvas::FromScreen(Camera::Main()->WorldToScreenPoint(label->object->ToWorld({corner, 0})));
        });
        const Box drawn = Drawn(*label);
        ASSERT_TRUE(Overlap(expected, Canvas::ScreenBounds())) << "in sight";
        // Within half a pixel, as the view moves in whole pixels.
        const float slack = 0.75f / Canvas::PixelsPerUnit();
        // OnScreen includes the shift, which the expected box knows nothing of, so it is taken off
        // first.
        EXPECT_LT(glm::distance(drawn.min - label->shift, expected.min), slack);
        EXPECT_LT(glm::distance(drawn.max - label->shift, expected.max), slack);
    }
}

TEST_F(FloatingLabels, LabelsAtOneSpotStackWithTheFirstInPlace)
{
    std::vector<Ref<Canvas>> labels;
    for (int i = 0; i < 4; ++i)
        labels.push_back(SpawnLabel({-6, 6}));
    RunSeconds(1);

    // Labels of the same order are placed in the order they were spawned, so the first finds its
    // own spot free.
    EXPECT_EQ(labels[0]->shift, Vec2{0});
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(Overlap(Drawn(*labels[i]), Drawn(*labels[j]))) << i << " and " << j;
    for (const Ref<Canvas>& label : labels)
        EXPECT_TRUE(Inside(Drawn(*label), Canvas::ScreenBounds())) << "each stays on the screen";
}

TEST_F(FloatingLabels, WhenTheScreenIsFullANameTakesTheLeastCrowdedPlaceAndANumberIsLeftOut)
{
    // The search finds room for only two names this large, above and below the bars; the rest lie over those two.
    const Vec2 large{560, 280};
    // Above and below the bars there are 360 - 50 = 310 units, enough for a height of 280. Beside
    // them there are 640 - 100 = 540, too few for a width of 560.
    std::vector<Ref<Canvas>> names;
    for (int i = 0; i < 6; ++i)
        names.push_back(SpawnLabel({0, 0}, large));
    const Ref<Canvas> number = SpawnLabel({0, 0}, large, 1);
    RunSeconds(1);

    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(i);
        const Box drawn = Drawn(*names[i]);
        ASSERT_FALSE(drawn.IsEmpty()) << "a name is always shown";
        EXPECT_FALSE(Overlap(drawn, Bars()));
        EXPECT_TRUE(Inside(drawn, Canvas::ScreenBounds()));
    }
    EXPECT_FALSE(Overlap(Drawn(*names[0]), Drawn(*names[1]))) << "those placed first find free places";
    // Six names share two places, so the four late ones split two and two. The count takes in the
    // name itself: 1 + 2 = 3.
    for (const Ref<Canvas>& first : {names[0], names[1]})
        EXPECT_EQ(
            std::ranges::count_if(names, [&](const Ref<Canvas>& name) { return Overlap(Drawn(*name), Drawn(*first)); }),
            3)
            << "each of the others lies where it covers the fewest";
    EXPECT_TRUE(number->crowdedOut);
    EXPECT_TRUE(Drawn(*number).IsEmpty());
}

TEST_F(FloatingLabels, ANumberThatFoundNoPlaceStaysOutForHalfASecondRatherThanBlinkBack)
{
    hud->Find("screen/bars")->SetActive(false);
    // Alone on the screen it fits where it is, which the first assertion makes sure of before the
    // wide name arrives.
    const Ref<Canvas> number = SpawnLabel({0, 0}, {400, 200}, 1);
    RunFrames();
    ASSERT_FALSE(number->crowdedOut);
    // Spawned later but of order 0, so it is placed before the number of order 1. At 1000 by 600
    // it leaves 140 units at each side and 60 above and below, too little for 400 by 200.
    const Ref<Canvas> wide = SpawnLabel({0, 0}, {1000, 600});
    RunFrames();
    ASSERT_TRUE(number->crowdedOut) << "there is no room beside the wide one, which goes first";

    wide->object->SetActive(false);
    // The two waits, 0.45 s and then 0.2 s, lie on either side of the half second.
    RunSeconds(0.45);
    EXPECT_TRUE(number->crowdedOut);
    RunSeconds(0.2);
    EXPECT_FALSE(number->crowdedOut);
    EXPECT_EQ(number->shift, Vec2{0});
}

TEST_F(FloatingLabels, ALabelOfNoSizeThatCanBeShownIsLeftOutWithoutCrowdingOutTheOthers)
{
    hud->Find("screen/bars")->SetActive(false);
    const float nothing = std::numeric_limits<float>::quiet_NaN(), endless = std::numeric_limits<float>::infinity();
    // Each factor multiplies the label's own 0.025. The 40 in y turns a height of 24 into 960
    // units on a screen of 720, while the width still fits.
    const struct {
        Vec3 scale;
        const char* what;
    } cases[] = {{Vec3{999999}, "far larger than the screen"},
                 {Vec3{1, 40, 1}, "taller than the screen"},
                 {Vec3{endless}, "endless"},
                 {Vec3{nothing}, "nowhere"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // It has the number's order and is spawned before it, so its turn comes first. If it took
        // up any room, the number would be shifted or left out.
        const Ref<Canvas> huge = SpawnLabel({0, 0}, {120, 24}, 2);
        huge->object->SetLocalScale(huge->object->LocalScale() * c.scale);
        const Ref<Canvas> name = SpawnLabel({0, 0});
        const Ref<Canvas> number = SpawnLabel({0, 3}, {120, 24}, 2);
        RunFrames();
        EXPECT_TRUE(huge->crowdedOut);
        for (const Ref<Canvas>& other : {name, number}) {
            EXPECT_FALSE(other->crowdedOut);
            EXPECT_EQ(other->shift, Vec2{0});
        }
        for (const Ref<Canvas>& label : {huge, name, number})
            Destroy(label->object);
        RunFrames();
    }
}

/// The game's HUD and hero, with foes whose bars and name are plain boxes of the game's sizes.
class LabelsInAFight : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        // Written before EnterHome, so that the view is in place when foes are spawned. The name's
        // canvas is nested in that of the bars and has order 1 against their 0, so each foe brings
        // two labels that are placed apart.
        Write("System/targetHpView", R"(
TargetHpView: {main: $main, hpBars: [$bar, $bar, $bar, $bar], numbersPoint: $numbers, statusPoint: $numbers,
               targetName: $name, nameObj: $name, dmgNumberPrefab: Combat/number, lootNumberPrefab: Combat/number}
children:
  main:
    position: [0, 1.75, 0]
    scale: 0.025
    Canvas: {space: world}
    children:
      bar: {Rect: {size: [76, 11]}, Image: {}}
      label:
        position: [0, 17, 0]
        Canvas: {space: world, order: 1}
        children: {name: {Rect: {size: [0, 0]}, Text: {fontSize: 16, wrap: false}}}
  numbers: {position: [0, 2.6, 0]}
)");
        EnterHome();
        Camera::Main()->object->SetRotation(FromEuler({45, 0, 0}));
    }

    /// Hurt, so that its bars show.
    Ref<Character> SpawnHurtFoe(const Vec3& fromHero)
    {
        // The hero's height is dropped, so the offset is measured from the ground beneath it.
        const Ref<Character> foe = SpawnFoe({.at = WithY(Hero().object->Position(), 0) + fromHero});
        foe->health = foe->stats->hp / 2;
        return foe;
    }

    static const WorldLabels& Layout() { return *Hud().object->Get<WorldLabels>(); }

    // The walk meets the outer canvas before the nested one: front() is the bars and back() the
    // name. Canvases that are not running are passed over.
    static std::vector<Ref<Canvas>> LabelsOf(const Character& foe)
    {
        std::vector<Ref<Canvas>> labels;
        foe.object->ForEachInTree<Canvas>([&](Canvas& canvas) {
            if (canvas.IsRunning())
                labels.emplace_back(canvas);
        });
        return labels;
    }

    static Box Drawn(const Canvas& label) { return WorldLabels::OnScreen(label, *Camera::Main()); }
};

TEST_F(LabelsInAFight, AFoeBetweenTheCameraAndTheHeroHasItsBarsBesideItAndOffTheHero)
{
    // On the ground from the hero: each foe stands so near in front that its bars come up on the hero's body.
    const Vec3 cases[] = {{0, 0, -1.4f}, {0.9f, 0, -1.2f}, {-1, 0, -0.8f}};
    for (const Vec3& apart : cases) {
        SCOPED_TRACE(apart.x * 10 + apart.z);
        const Ref<Character> foe = SpawnHurtFoe(apart);
        RunFrames(30);

        ASSERT_EQ(LabelsOf(*foe).size(), 2);
        // The vector is a temporary, but the reference is to the canvas itself, which lasts until
        // the foe is destroyed.
        const Canvas& bars = *LabelsOf(*foe).front();
        const Box drawn = Drawn(bars);
        ASSERT_FALSE(drawn.IsEmpty()) << "there is room for the bars near their foe";
        EXPECT_TRUE(drawn.Intersection(Layout().HeroOnScreen(*Camera::Main())).IsEmpty());
        // The reach limits the middle of a label, so its edges may stick out.
        EXPECT_TRUE(Layout().ReachOf(bars, *Camera::Main()).Contains(drawn.Center()));
        Destroy(foe->object);
        RunFrames();
    }
}

TEST_F(LabelsInAFight, InAThickCrowdEveryLabelStaysByItsFoeAndTheNamesGiveWayFirst)
{
    std::vector<Ref<Character>> crowd;
    // Eight foes on two spots 0.2 apart, so sixteen labels want nearly the same place.
    for (int i = 0; i < 8; ++i)
        crowd.push_back(SpawnHurtFoe({5 + 0.2f * static_cast<float>(i % 2), 0, 2}));
    RunFrames(30);

    int barsShown = 0, namesShown = 0;
    std::vector<Box> shown;
    for (const Ref<Character>& foe : crowd)
        for (const Ref<Canvas>& label : LabelsOf(*foe)) {
            const Box drawn = Drawn(*label);
            if (drawn.IsEmpty())
                continue;
            (label->order == 0 ? barsShown : namesShown) += 1;
            EXPECT_TRUE(Layout().ReachOf(*label, *Camera::Main()).Contains(drawn.Center())) << label->object->Path();
            // Comparing with the labels gathered so far covers each pair once.
            for (const Box& other : shown)
                EXPECT_TRUE(drawn.Intersection(other).IsEmpty()) << label->object->Path();
            shown.push_back(drawn);
        }
    EXPECT_GE(barsShown, 4) << "the bars of the first foes keep a place";
    EXPECT_LT(namesShown, barsShown);
}

TEST_F(LabelsInAFight, ABarHoldsItsPlaceWhileItStaysFreeAndGoesHomeOnceItsOwnHasStoodFreeAWhile)
{
    const Vec3 spot{4, 0, 2};
    const std::array crowd{SpawnHurtFoe(spot), SpawnHurtFoe(spot + Vec3{0.3f, 0, 0})};
    RunFrames(2);
    // Either bar may be the one that yields, so the test looks for the one that was shifted
    // instead of relying on the spawn order.
    const auto aside =
        std::ranges::find_if(crowd, [](const Ref<Character>& foe) { return LabelsOf(*foe).front()->shift != Vec2{0}; });
    ASSERT_NE(aside, crowd.end()) << "one of the two bars makes way for the other";
    const Canvas& bars = *LabelsOf(**aside).front();
    const Ref<Character> other = *aside == crowd[0] ? crowd[1] : crowd[0];
    const Vec3 there = other->object->Position();
    const Vec2 kept = bars.shift;

    // The other foe steps away and back on every other frame; the bars that made way for it move no more.
    for (int frame = 0; frame < 40; ++frame) {
        // On even frames the other foe is 6 away and the home place is free, on odd ones it is
        // taken again. One free frame at a time must not add up to the wait.
        other->object->SetPosition(there + Vec3{frame % 2 == 0 ? 6.f : 0.f, 0, 0});
        RunFrames();
        ASSERT_EQ(bars.shift, kept) << frame;
    }
    other->object->SetPosition(there + Vec3{6, 0, 0});
    RunSeconds(0.5);
    EXPECT_EQ(bars.shift, kept) << "its own place has not stood free long enough";
    // 0.9 s in all since the other foe left for good, so the wait ends somewhere between 0.5 and
    // 0.9 s.
    RunSeconds(0.4);
    EXPECT_EQ(bars.shift, Vec2{0});
}

TEST_F(LabelsInAFight, BarsPushedToAndFroByTheHeroDoNotHopBackWithinHalfASecondYetStayDrawn)
{
    const struct {
        Vec3 foe, sway;
    } cases[] = {{{0, 0, -1.4f}, {0.6f, 0, 0}},
                 {{0.9f, 0, -1.2f}, {0, 0, 0.5f}},
                 {{-1, 0, -0.8f}, {0.5f, 0, 0.5f}},
                 {{0, 0, -0.8f}, {0, 0, 0.5f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.foe.x * 10 + c.foe.z);
        const Ref<Character> foe = SpawnHurtFoe(c.foe);
        RunFrames(30);
        const Canvas& bars = *LabelsOf(*foe).front();
        const Vec3 middle = Hero().object->Position();
        // Where the bars were drawn in the last half second.
        std::vector<Vec2> drawn;
        int leftOut = 0;
        for (int frame = 0; frame < 30; ++frame) {
            // The hero leaps from one side of its middle to the other on each frame, so the place
            // that is free keeps changing.
            Hero().object->SetPosition(middle + c.sway * (frame % 2 == 0 ? 1.f : -1.f));
            RunFrames();
            if (bars.crowdedOut) {
                ++leftOut;
                continue;
            }
            bool away = false;
            // Goes from the newest place back to the oldest. Once one lies 8 or more from the
            // present place, an older one within 4 means that the bars left and came back: with 0,
            // then 20, and now 1, the 20 sets away and the 0 fails. Moves between 4 and 8 count as
            // neither.
            for (auto earlier = drawn.rbegin(); earlier != drawn.rend(); ++earlier) {
                EXPECT_FALSE(away && glm::distance(*earlier, bars.shift) <= 4) << frame;
                away = away || glm::distance(*earlier, bars.shift) >= 8;
            }
            drawn.push_back(bars.shift);
        }
        EXPECT_EQ(leftOut, 0) << "there is room for them beyond the places that they have just left";
        Hero().object->SetPosition(middle);
        Destroy(foe->object);
        RunFrames();
    }
}

TEST_F(LabelsInAFight, BarsThatTheHeroDashesThroughStepOutOfItsWayOnceRatherThanAheadOfItAgainAndAgain)
{
    // The hero dashes from one side of a foe to the other, its body passing under the foe's bars.
    const struct {
        Vec3 foe;
        float run;
    } cases[] = {{{-1, 0, -1.5f}, 14}, {{0, 0, -1}, -14}, {{1, 0, -1}, 14}, {{0, 0, -0.5f}, -14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.foe.x * 10 + c.foe.z);
        const Vec3 middle = Hero().object->Position();
        const Vec3 run{c.run, 0, 0};
        const Ref<Character> foe = SpawnHurtFoe(c.foe);
        // The bars settle with the hero already at the start of its run, so that this first move
        // is not counted as a jump.
        Hero().object->SetPosition(middle - run * 0.5f);
        RunFrames(30);
        const Canvas& bars = *LabelsOf(*foe).front();
        int jumps = 0, leftOut = 0;
        Vec2 was = bars.shift;
        for (int frame = 1; frame <= 60; ++frame) {
            // Runs from just after -0.5 to 0.5 of the way: 14 units in 60 frames are about 0.23 a
            // frame, 7 to each side of the middle.
            Hero().object->SetPosition(middle + run * (static_cast<float>(frame) / 60 - 0.5f));
            RunFrames();
            if (bars.crowdedOut) {
                ++leftOut;
                continue;
            }
            // A smaller move counts as a glide. While the bars are left out, was keeps their last
            // drawn place.
            jumps += glm::distance(was, bars.shift) >= 8 ? 1 : 0;
            was = bars.shift;
        }
        EXPECT_EQ(leftOut, 0);
        EXPECT_LE(jumps, 1);
        Hero().object->SetPosition(middle);
        Destroy(foe->object);
        RunFrames();
    }
}

TEST_F(LabelsInAFight, ANumberRisingFromUnderTheHeroPastTheTopOfItsReachStepsAsideNearby)
{
    // A number of the game's size, on its own canvas over the world, over a foe just in front of the hero.
    const Ref<Object> floating = Spawn(R"(
DamageNumber: {txt: $text, txtBg: $text, shaker: ., colors: [white, gold, blood, gold, ember, danger, heal]}
ObjectShaker: {}
scale: 0.025
Canvas: {space: world, order: 2}
children: {text: {Rect: {size: [0, 0]}, Text: {fontSize: 20, wrap: false}}}
)");
    // It serves as a pattern to copy. Switched off, it does not take part in the layout as a label
    // of its own.
    floating->SetActive(false);
    const Ref<Character> foe = SpawnHurtFoe({-0.6f, 0, -1.4f});
    RunFrames(30);
    Ref<TargetHpView> view;
    foe->object->ForEachInTree<TargetHpView>([&](TargetHpView& found) { view = found; });
    ASSERT_TRUE(view);
    // Has to be set before CreateDamageNumber, which makes its number from this prefab.
    view->dmgNumberPrefab = floating->Get<DamageNumber>();
    view->CreateDamageNumber(123, DamageNumberType::Normal);
    Ref<Canvas> number;
    view->numbersPoint->ForEachInTree<Canvas>([&](Canvas& made) {
        // The pattern was switched off, so the number made from it is switched on here before it
        // can be laid out.
        made.object->SetActive(true);
        number = made;
    });
    ASSERT_TRUE(number);
    RunFrames();

    // It rises until the room over the hero lies beyond its reach, and it has to step aside.
    float farthest = 0;
    Vec2 was = number->shift;
    for (int frame = 0; frame < 40; ++frame) {
        // 0.03 a frame over 40 frames lifts it by 1.2 in its parent's space.
        number->object->SetLocalPosition(number->object->LocalPosition() + Vec3{0, 0.03f, 0});
        RunFrames();
        ASSERT_FALSE(number->crowdedOut) << frame;
        // Keeps the longest move within one frame, not the total distance, so a slow drift passes
        // and one long hop fails.
        farthest = std::max(farthest, glm::distance(was, number->shift));
        was = number->shift;
    }
    EXPECT_LT(farthest, 80) << "beside the hero, not under the foe's bars";
}

TEST_F(LabelsInAFight, BarsThatMustJumpAThirdTimeInHalfASecondComeInFaintAndAreLeftOutRatherThanJumpSoonAfter)
{
    // Panels open one after another over where the bars stand, each driving them on: the second six frames after the
    // first, the third within half a second of it or just after, and maybe a fourth. The name has no room over its bars
    // below the panels, until they may close, and it comes back over them as they come in.
    enum class Seen { Drawn, Faint, LeftOut };
    // At 60 frames a second the half second is 30 frames. A third panel after 33 frames finds the
    // first jump forgotten and the bars come in drawn; after 12, 24 or 28 it makes a third jump
    // within that time, and they come in faint.
    const struct {
        int thirdAfter; ///< Frames after the first panel.
        Seen third;
        int fourthAfter; ///< Frames after the third; none if 0.
        Seen fourth;
        bool roomForName = false; ///< The panels close after the third.
    } cases[] = {
        {33, Seen::Drawn, 0, {}},
        {24, Seen::Faint, 0, {}},
        {12, Seen::Faint, 2, Seen::Faint},    // still barely seen: it comes in afresh where it has to go
        {12, Seen::Faint, 8, Seen::LeftOut},  // more than half drawn, the eye would see it go
        {12, Seen::Faint, 15, Seen::LeftOut}, // fully drawn, within half a second of its second jump
        {28, Seen::Faint, 0, {}, true},
    };
    WorldLabels& layout = *Hud().object->Get<WorldLabels>();
    // The HUD's own panels stand first in the list and the test appends its own, so cutting back
    // to this size removes just the latter.
    const size_t hudPanels = layout.panels.size();
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.thirdAfter, c.fourthAfter, c.roomForName));
        const Ref<Character> foe = SpawnHurtFoe({4, 0, 2});
        RunFrames(30);
        const Canvas& bars = *LabelsOf(*foe).front();
        const Canvas& name = *LabelsOf(*foe).back();
        std::vector<Ref<Object>> opened;
        // Opens a panel around the label as it is drawn now, 2 units larger on each side, and adds
        // it to the layout's list by hand.
        const auto openOver = [&](const Canvas& label) {
            const Box under = Drawn(label);
            opened.push_back(Spawn(fmt::format(
                "{{Canvas: {{}}, children: {{panel: {{Rect: {{position: [{}, {}], size: [{}, {}]}}, Image: {{}}}}}}}}",
                under.Center().x, under.Center().y, under.Size().x + 4, under.Size().y + 4)));
            layout.panels.push_back(opened.back()->Find("panel"));
        };
        const auto openOverBars = [&] {
            openOver(bars);
            // Taken before the frame runs, while the bars still stand under the new panel.
            const Vec2 stood = bars.shift;
            RunFrames();
            if (bars.crowdedOut)
                return Seen::LeftOut;
            EXPECT_GE(glm::distance(bars.shift, stood), 8) << "it jumps";
            return bars.opacity < 0.5f ? Seen::Faint : Seen::Drawn;
        };
        ASSERT_FALSE(Drawn(bars).IsEmpty());
        ASSERT_FALSE(Drawn(name).IsEmpty());
        ASSERT_EQ(openOverBars(), Seen::Drawn) << "the first panel sends them aside";
        RunFrames(5);
        ASSERT_EQ(openOverBars(), Seen::Drawn) << "so does the second, a moment later";
        // Seven frames have passed since the first panel opened: one in each openOverBars and five
        // between. For thirdAfter = 12, five more bring the third panel to frame 12.
        RunFrames(c.thirdAfter - 7);
        EXPECT_EQ(openOverBars(), c.third);
        if (c.roomForName)
            layout.panels.resize(hudPanels);
        if (c.fourthAfter > 0) {
            RunFrames(c.fourthAfter - 1);
            EXPECT_EQ(openOverBars(), c.fourth);
        } else {
            // It is fully drawn within a fifth of a second, where it came in, and its name is never brighter.
            const Vec2 stood = bars.shift;
            bool nameSeen = false;
            for (int frame = 0; frame < 12; ++frame) {
                RunFrames();
                // A name left out has no brightness to compare, so the frames in which it is seen
                // are noted and checked after the loop.
                if (!name.crowdedOut) {
                    nameSeen = true;
                    EXPECT_LE(name.opacity, bars.opacity) << frame;
                }
            }
            EXPECT_EQ(nameSeen, c.roomForName);
            EXPECT_FALSE(bars.crowdedOut);
            EXPECT_EQ(bars.shift, stood);
            EXPECT_EQ(bars.opacity, 1);
        }

        // The list is cut back before the panels are destroyed, so the layout is not left with
        // panels that are gone. After a case with roomForName this changes nothing.
        layout.panels.resize(hudPanels);
        for (const Ref<Object>& panel : opened)
            Destroy(panel);
        Destroy(foe->object);
        RunFrames();
    }
}

TEST_F(LabelsInAFight, NamesAbreastKeepALettersWidthApartAndAFoeAtTheTopEdgeKeepsItsNameOnTheScreen)
{
    // Two foes side by side, whose names would nearly touch on one line.
    const Ref<Character> left = SpawnHurtFoe({4, 0, 2});
    const Ref<Character> right = SpawnHurtFoe({6.1f, 0, 2});
    RunFrames(2);
    const Box first = Drawn(*LabelsOf(*left).back()), second = Drawn(*LabelsOf(*right).back());
    ASSERT_FALSE(first.IsEmpty());
    ASSERT_FALSE(second.IsEmpty());
    // The overlap has a height just when the names share a line. If one was moved above the other,
    // the gap between them does not matter.
    if (first.Intersection(second).Size().y > 0) {
        const Text& name = *LabelsOf(*left).back()->object->Find("name")->Get<Text>();
        // The mean width of a letter: the name's width divided by its length.
        const float letter = first.Size().x / static_cast<float>(name.text.size());
        // Whichever name is on the left, one of the two differences is the gap and the other is
        // negative, so the larger is taken.
        EXPECT_GE(std::max(second.min.x - first.max.x, first.min.x - second.max.x), letter - 0.01f);
    }

    // Farther and farther up the screen, until the foe's bars stand at its top edge.
    const Box screen = Canvas::ScreenBounds();
    for (float ahead = 2; ahead < 30; ahead += 0.25f) {
        left->object->SetPosition(WithY(Hero().object->Position(), 0) + Vec3{4, 0, ahead});
        RunFrames(2);
        const Box bars = Drawn(*LabelsOf(*left).front());
        // Stops within 20 units of the top edge, or as soon as the bars are gone; the assertion
        // below then fails if they were lost on the way.
        if (bars.IsEmpty() || bars.max.y > screen.max.y - 20)
            break;
    }
    for (const Ref<Canvas>& label : LabelsOf(*left)) {
        const Box drawn = Drawn(*label);
        ASSERT_FALSE(drawn.IsEmpty()) << label->object->Path();
        EXPECT_EQ(drawn.Intersection(screen).Size(), drawn.Size()) << label->object->Path();
    }
}

TEST_F(LabelsInAFight, BarsThatLeaveOverTheTopEdgeStayOutForHalfASecondWhenTheirFoeStepsStraightBack)
{
    const Ref<Character> foe = SpawnHurtFoe({4, 0, 2});
    RunFrames(2);
    const Canvas& bars = *LabelsOf(*foe).front();
    ASSERT_FALSE(Drawn(bars).IsEmpty());
    // Farther and farther up the screen, until the bars are gone over its top edge.
    Vec3 inSight = foe->object->Position();
    for (float ahead = 2; ahead < 60 && !Drawn(bars).IsEmpty(); ahead += 0.25f) {
        // Stored before the step, so when the bars vanish this still holds the last place where
        // they were drawn. The limit of 60 ends the loop if they never do, and the assertion after
        // it tells the two apart.
        inSight = foe->object->Position();
        foe->object->SetPosition(WithY(Hero().object->Position(), 0) + Vec3{4, 0, ahead});
        RunFrames();
    }
    ASSERT_TRUE(Drawn(bars).IsEmpty()) << "the foe has gone off the screen";

    foe->object->SetPosition(inSight);
    RunFrames();
    EXPECT_TRUE(Drawn(bars).IsEmpty()) << "back at once, they would blink";
    // With the one frame before it this makes about 0.42 s, still short of the half second; the
    // next 0.2 s go past it.
    RunSeconds(0.4f);
    EXPECT_TRUE(Drawn(bars).IsEmpty());
    RunSeconds(0.2f);
    EXPECT_FALSE(Drawn(bars).IsEmpty());
}

TEST_F(LabelsInAFight, OnASmallScreenTheLabelsOfCharactersAreDrawnLargerThanTheWorld)
{
    const Ref<Character> foe = SpawnHurtFoe({4, 0, 2});
    RunFrames();
    const Canvas& name = *LabelsOf(*foe).back();
    const float height = Drawn(name).Size().y; // In canvas units, at the canvas's own size.
    ASSERT_GT(height, 0);

    // The scale is the smaller of width / 1280 and height / 720: 1080 / 720 = 1.5 and 1024 / 1280
    // = 0.8. For 800 by 600 it would be 0.625, but the label is held at 0.8, so it is drawn larger
    // than the world around it.
    const struct {
        Vec2i screen;
        float pixels;
    } cases[] = {{{2560, 1080}, 1.5f * height}, {{1024, 768}, 0.8f * height}, {{800, 600}, 0.8f * height}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.x);
        Application::Get().screenSize = c.screen;
        RunFrames();
        // Drawn gives canvas units, so the height is turned into screen pixels before it is
        // compared.
        EXPECT_NEAR(Drawn(name).Size().y * Canvas::PixelsPerUnit(), c.pixels, 0.5f);
    }
}

} // namespace
