/*
 * Checks the hub object that lives on across scene changes, along with the components and the time
 * control it carries. The tests act through the running singleton and then run frames, because
 * loading and destruction show their results only after that. A Ref tests false once its object is
 * destroyed, which is how they tell a kept scene from a reloaded one.
 */
#include "core/CoreTest.h"
#include "core/TimeManager.h"

namespace {

using TheHub = CoreTest;

TEST_F(TheHub, OutlivesScenesAndReloadsTheTitleOnce)
{
    Write("Scenes/title", "children: {title: {}}");
    Restart();
    const Ref<GameSystem> hub = GameSystem::Instance();
    hub->LoadTitleScreen();
    RunFrames();
    const Ref<Object> title = Scene::Find("/title");

    // Asking for the title while it is already showing keeps the scene, whereas LoadTitleScreen2
    // below replaces it.
    hub->LoadTitleScreen();
    RunFrames();
    EXPECT_TRUE(title);

    hub->LoadTitleScreen2();
    RunFrames();
    EXPECT_FALSE(title);
    EXPECT_EQ(GameSystem::Instance(), hub);
    EXPECT_EQ(Scene::Find("/GameSystem (Singleton)")->ChildCount(), 4);
}

TEST_F(TheHub, IsNotMadeAgainOnceDestroyed)
{
    Destroy(Hub().object);
    RunFrames();
    EXPECT_FALSE(GameSystem::Instance());
    EXPECT_EQ(Logged("[Singleton] Instance 'GameSystem' already destroyed. Returning null."), 1);
}

TEST_F(TheHub, HoldsOneComponentForEachName)
{
    const Ref<Component> added = Hub().AddGlobalComponent("purse", TypeOf<ResourceList>());
    // A second add under a name that is taken returns the existing component.
    EXPECT_EQ(Hub().AddGlobalComponent("purse", TypeOf<ResourceList>()), added);
    Hub().RemoveGlobalComponent("purse");
    RunFrames();
    EXPECT_FALSE(added);
    EXPECT_FALSE(Hub().GetGlobalComponent("purse"));
}

TEST_F(TheHub, PlacesEffectsTowardTheCamera)
{
    // The offset has length 2 and points equally up and back, so both parts are 2 / sqrt(2) =
    // sqrt(2).
    EXPECT_LT(Distance(Hub().GetHitVector({}, 2), {0, std::sqrt(2), -std::sqrt(2)}), 1e-4f);
}

TEST_F(TheHub, SlowMotionEasesBackAndStretchesATimeStop)
{
    TimeManager& time = *Hub().GetTimeManager();
    time.SetSlowMotion(0.25f);
    time.SetTimeStop(0.25f);
    // The time stop runs on scaled time: 0.25 seconds at scale 0.25 last one real second. After
    // 0.9 it is still on, and after 1.15 it is over while the scale is on its way back to 1.
    RunSeconds(0.9);
    EXPECT_EQ(Time::Scale(), 0.25f);
    EXPECT_TRUE(time.TimeStop());

    RunSeconds(0.25);
    EXPECT_NEAR(Time::Scale(), 0.65f, 0.1f);
    EXPECT_FALSE(time.TimeStop());
    RunSeconds(0.3);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
