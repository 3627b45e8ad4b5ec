/*
 * Tests of a whole run: out of the base, through the levels of each circle, and back by victory,
 * death or abort. A test moves the run on by posting to the level slot or by standing the hero at
 * an exit, then reads the outcome from the level manager, the HUD and the saved data. Runs that
 * end share one final check, ExpectSoundReturn, which also leaves the base ready for another run
 * within the same test.
 */
#include "world/WorldTest.h"

#include "core/Equipment.h"
#include "interface/DialogHud.h"
#include "interface/OverloadHud.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "world/ExitMarker.h"
#include "world/LevelCircle.h"
#include "world/LootPoint.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class RunFlow : public HomeTest {
protected:
    bool OfferIsOpen() const { return hud->overloads->object->IsActive(); }
    bool DialogIsOpen() const { return hud->dialogHud->object->IsActive(); }
    // Belongs to the level that is current at the moment of the call, so it has to be asked again
    // after each change and has no meaning in the base.
    Vec3 Exit() const { return manager->CurrentLevel()->prevEndPoint->Position(); }
    // The rank of an achievement's item serves as its counter. The ids are those given to the
    // achievements in WorldTest::SetUp.
    static int Counted(std::string_view achievement) { return Data().GetItemData(achievement).rank; }

    // Each request is waited for before the next is posted, since the slot holds a single value
    // and a second post would overwrite the first.
    void Advance(int levels)
    {
        for (int i = 0; i < levels; ++i)
            Request(LevelRequest::NextLevel);
    }

    /// Lets whatever is pending play out, and expects a living hero in a base that nothing of the run covers.
    void ExpectSoundReturn(bool won)
    {
        RunSeconds(4);
        EXPECT_TRUE(manager->IsBase());
        EXPECT_TRUE(manager->baseLevel->IsActive());
        EXPECT_THAT(All<Level>(), IsEmpty());
        EXPECT_THAT(All<LootPoint>(), IsEmpty());
        EXPECT_FALSE(Hub().GetBoss());
        // A request left in the slot would set off another change right after the return.
        EXPECT_EQ(LevelSlot(), noRequest);
        EXPECT_EQ(Time::Scale(), 1);

        EXPECT_FALSE(hero->dead);
        EXPECT_EQ(hero->health, hero->GetHp().z);
        EXPECT_LT(Distance(hero->object->Position(), {0, 1.3f, 0}), 0.3f);

        EXPECT_FALSE(hud->loadingFrame->IsActive());
        EXPECT_FALSE(OfferIsOpen());
        EXPECT_FALSE(DialogIsOpen());
        // The one screen that is expected to be up, after a defeat or an abort as well as after a
        // victory.
        EXPECT_TRUE(hud->gameOverScreen->IsActive());
        EXPECT_FALSE(Data().sessionIsOn);
        EXPECT_EQ(Data().sessionWin, won);
    }
};

TEST_F(RunFlow, TheFirstLoadEndsInAQuietBase)
{
    EXPECT_TRUE(manager->IsBase());
    EXPECT_FALSE(hud->loadingFrame->IsActive());
    EXPECT_FALSE(hud->gameOverScreen->IsActive());
    EXPECT_FALSE(Scene::Find("/preload"));
    EXPECT_EQ(Hub().GetSystemTrigger(SystemSlot::Music), MusicState::Allowed);

    // Had it not been read already, this would now be a fault.
    Write("orb", "NoSuchComponent: {}");
    EXPECT_TRUE(Content::Load("orb"));
}

TEST_F(RunFlow, EachExitLeadsExactlyOneLevelOnUntilTheRunIsWon)
{
    // Two circles of two levels. Rank rises by one with each level and by addRankEachCircle, here
    // 1, with each new circle: 1, 2, then 2 + 1 + 1 = 4, then 5. The offer is missing only on the
    // first level, and the dialog starts with the second circle.
    const struct {
        int circle, level, rank;
        bool offer, dialog;
    } steps[] = {{0, 1, 1, false, false}, {0, 2, 2, true, false}, {1, 1, 4, true, true}, {1, 2, 5, true, true}};

    StandAt(Scene::Find("/base/gate")->Position());
    for (const auto& step : steps) {
        SCOPED_TRACE(step.rank);
        RunSeconds(2.5);
        ASSERT_EQ(manager->CurrentCircleIndex(), step.circle);
        ASSERT_EQ(manager->currentLevelIndex, step.level);
        EXPECT_EQ(manager->CurrentLevel()->Rooms()[0]->roomRank, step.rank);
        EXPECT_THAT(hud->systemMsgText2->text, HasSubstr(step.level == 1 ? " - I - " : " - II - "));
        EXPECT_EQ(OfferIsOpen(), step.offer);
        EXPECT_EQ(DialogIsOpen(), step.dialog);
        EXPECT_FALSE(hud->loadingFrame->IsActive());
        EXPECT_TRUE(Data().sessionIsOn);
        EXPECT_THAT(All<Level>(), SizeIs(1));
        StandAt(Exit());
    }
    ExpectSoundReturn(true);
}

TEST_F(RunFlow, ALevelChangesOnlyBehindTheLoadingFrame)
{
    // Posted by hand, because Request waits for the slot to empty and would miss the moment when
    // the frame is up but the base is still there.
    Hub().SetSystemTrigger(SystemSlot::Level, LevelRequest::NextLevel);
    RunFrames(3);
    EXPECT_TRUE(hud->loadingFrame->IsActive());
    EXPECT_TRUE(manager->IsBase());
    EXPECT_TRUE(RunUntil([&] { return !manager->IsBase(); }, 0.2));
}

TEST_F(RunFlow, AnExitsSignStepsAsideWhereItWouldCoverTheHeroOnTheScreen)
{
    Advance(1);
    // Looking down at 45 degrees, something at height h is drawn over ground roughly h farther
    // away. So the sign covers a hero 4 beyond its foot, but no longer one at 7, nor one 5 in
    // front of it.
    Camera::Main()->object->SetRotation(FromEuler({45, 0, 0}));
    const std::vector<Ref<ExitMarker>> markers = All<ExitMarker>();
    ASSERT_FALSE(markers.empty());
    const Ref<Object> sign = markers[0]->sign;
    sign->SetLocalPosition(sign->LocalPosition() + Vec3{0, 2.4f, 0}); // As high as the game's signs float.

    // Ground apart from the sign's foot. Just beyond it, the sign is drawn on the ring at the hero's feet.
    const struct {
        Vec3 apart;
        bool shown;
    } cases[] = {{{0, 0, 4}, false}, {{5, 0, 0}, true}, {{0, 0, -5}, true}, {{2, 0, 0}, false}, {{0, 0, 7}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apart.x + c.apart.z * 10);
        StandAt(WithY(sign->Position(), 0) + c.apart);
        RunFrames(2);
        EXPECT_EQ(sign->IsActive(), c.shown);
    }
}

TEST_F(RunFlow, NoZoneOfANewLevelFindsTheHeroWhereTheOldOneEnded)
{
    Advance(1);
    // Exit() is evaluated once, before the loop, so it is the exit of the level that the first
    // reset replaces.
    for (const Vec3& oldPosition : {Exit(), Vec3{0, 0, -54}}) {
        // Between frames, so that physics steps come before the player's controller has its turn.
        StandAt(oldPosition);
        manager->ResetLevel();
        engine->Frame(0.05);
        // An exit that caught the hero would have posted a request, and a fight zone would have
        // raised the alarm.
        EXPECT_EQ(LevelSlot(), noRequest);
        EXPECT_FALSE(manager->CurrentLevel()->alarm);
    }
}

TEST_F(RunFlow, LevelsOfACircleChainTheirHeadings)
{
    Write("turning", "{base: World/level, Level: {roomsStraight: [World/east]}}");
    for (const Ref<LevelCircle>& circle : manager->levelCircles)
        circle->levelCollection.assign(2, Content::Load<Level>("turning"));

    // The east room turns the path, so the second level starts at 270 where the first one ended.
    // The third step enters a new circle, which starts at 0 again.
    for (const float heading : {0, 270, 0}) {
        Advance(1);
        EXPECT_NEAR(manager->CurrentLevel()->Rooms()[0]->currentRotation, heading, 0.1);
    }
}

TEST_F(RunFlow, DifficultyAddsItsRanksOnceAndLengthensTheRun)
{
    Data().current_difficulty = 1;
    Data().newCircleDialogSets.resize(4, Data().newCircleDialogSets[0]);
    // Five circles are available although the run is won after four, so it is the run's length
    // that ends it and not a lack of circles. Eight advances reach the second level of circle
    // index 3, and the ninth returns to the base.
    manager->levelCircles.resize(5, manager->levelCircles[0]);
    manager->currentMaxCircles = 5;

    Advance(1);
    // Two ranks on top of the usual 1. The next level has 4 and not 6, so they are not added
    // again.
    EXPECT_EQ(manager->CurrentRank(), 3);
    EXPECT_FALSE(OfferIsOpen());
    Advance(1);
    EXPECT_EQ(manager->CurrentRank(), 4);
    Advance(6);
    EXPECT_EQ(manager->CurrentCircleIndex(), 3);
    Advance(1);
    ExpectSoundReturn(true);
}

TEST_F(RunFlow, OnlyACircleDoneWithinSixMinutesCountsAsFast)
{
    const auto spend = [&](int seconds) {
        for (int i = 0; i < seconds * 10; ++i)
            engine->Frame(0.1);
    };
    Advance(2);
    // Five seconds short of the limit, which leaves room for the frames that Advance itself runs.
    // The second circle then takes 361 seconds and must leave the count at 1.
    spend(355);
    Advance(1);
    EXPECT_EQ(Counted("achsrs"), 1);

    spend(361);
    Advance(2);
    EXPECT_EQ(Counted("achsrs"), 1);
}

TEST_F(RunFlow, ADeathIsSavedOnReturningToTheBase)
{
    Advance(1);
    RunSeconds(1);
    Kill(hero);
    RunFrames();
    EXPECT_FALSE(manager->CurrentLevel()->object->IsActive());
    ExpectSoundReturn(false);

    Restart();
    // Fetches the manager, hero and HUD anew after the restart, so the count below has to come
    // from what was saved.
    EnterHome();
    EXPECT_EQ(Counted("achsm"), 1);
}

TEST_F(RunFlow, DyingTogetherWithTheBossLosesTheRun)
{
    Write("bossLevel", "{base: World/level, Level: {roomBoss: World/arena}}");
    manager->levelCircles[0]->levelCollection[0] = Content::Load<Level>("bossLevel");
    Advance(1);
    // Slot 1 is the boss room here. The hero is killed right after the boss, with no frame
    // requested in between, so that the victory has no time to be granted first.
    Kill(StartFight(1).at(0));
    Kill(hero);
    ExpectSoundReturn(false);
    EXPECT_EQ(Data().roomsCleared, 0);
}

TEST_F(RunFlow, DyingAtAnyMomentOfLeavingALevelEndsInTheBase)
{
    // From 0, where the hero dies before any frame has run at the exit, to 13 frames into the
    // change. Two advances put the exit at the end of a circle, where an offer and a dialog would
    // follow.
    for (int frames = 0; frames < 14; ++frames) {
        SCOPED_TRACE(frames);
        Advance(2);
        StandAt(Exit());
        RunFrames(frames);
        Kill(hero);
        ExpectSoundReturn(false);
    }
}

TEST_F(RunFlow, AbortingLeavesNoOfferOrDialogBehind)
{
    // The third level is the first of the second circle, where both are open.
    Advance(3);
    ASSERT_TRUE(OfferIsOpen() && DialogIsOpen());
    Request(LevelRequest::BackToBase);
    ExpectSoundReturn(false);

    // This time both have only been asked for.
    Advance(2);
    manager->StartNextLevel(0, 0);
    manager->LoadBase(true);
    ExpectSoundReturn(false);
}

TEST_F(RunFlow, AnExitDoesNotOverruleAnAbort)
{
    Advance(1);
    // No frame runs before the hero reaches the exit, so the abort is still waiting in the slot
    // when the exit could overwrite it.
    Hub().SetSystemTrigger(SystemSlot::Level, LevelRequest::BackToBase);
    StandAt(Exit());
    ExpectSoundReturn(false);
}

TEST_F(RunFlow, TheTestLevelSkipsAheadAndStartsARun)
{
    manager->testCircleIndex = 1;
    Hub().SetSystemTrigger(SystemSlot::Level, LevelRequest::TestLevel);
    RunFrames();
    EXPECT_EQ(manager->CurrentCircleIndex(), 1);
    EXPECT_EQ(manager->currentLevelIndex, 2);
    // Rank does not follow from the levels skipped: a run played up to here would have 5.
    EXPECT_EQ(manager->CurrentRank(), 1);
    EXPECT_TRUE(Data().sessionIsOn);
}

TEST_F(RunFlow, TheTestArenaOpensOnlyFromTheBaseAndClosesOnAReturn)
{
    Request(LevelRequest::ToggleTestArena);
    EXPECT_TRUE(manager->testZone->IsActive());
    EXPECT_FALSE(manager->baseLevel->IsActive());
    EXPECT_EQ(Hub().GetBoss()->rank, 3);

    Request(LevelRequest::BackToBase);
    EXPECT_FALSE(manager->testZone->IsActive());
    EXPECT_TRUE(manager->baseLevel->IsActive());
    EXPECT_FALSE(Hub().GetBoss());
    EXPECT_FALSE(hud->gameOverScreen->IsActive());

    Advance(1);
    // Request also checks that the slot is emptied, so the toggle is taken within a level but has
    // no effect there.
    Request(LevelRequest::ToggleTestArena);
    EXPECT_FALSE(manager->testZone->IsActive());
}

TEST_F(RunFlow, AMissingCircleIsReportedAndLeavesTheHeroWhereTheyWere)
{
    manager->levelCircles.resize(1);
    Advance(2);
    const Ref<Level> before = manager->CurrentLevel();
    // The third step asks for the first level of circle 1, which was cut off above. The fault is
    // reported and the current level stays.
    Advance(1);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("circle 1 has no level 1")));
    EXPECT_EQ(manager->CurrentLevel(), before);
    EXPECT_FALSE(hud->loadingFrame->IsActive());
}

TEST_F(RunFlow, ACircleWhoseLevelsCannotBeReadEndsTheRunAsAnAbortAndGrantsNothing)
{
    const struct {
        int circle, steps, fast;
    } cases[] = {{0, 1, 0}, {1, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.circle);
        // Empties the circle and keeps its levels, so that they can be put back for the next case.
        const std::vector<Ref<Level>> levels = std::exchange(manager->levelCircles[c.circle]->levelCollection, {});
        Advance(c.steps);
        EXPECT_THAT(TakeFaults(), testing::Contains(HasSubstr(fmt::format("circle {} has no levels", c.circle))));
        ExpectSoundReturn(false);
        // The 1 in the second case comes from circle 0, which was finished quickly; the empty
        // circle adds nothing.
        EXPECT_EQ(Counted("achsrs"), c.fast);
        manager->levelCircles[c.circle]->levelCollection = levels;
        // Otherwise the next case would find the screen still up from this one.
        hud->gameOverScreen->SetActive(false);
    }
}

} // namespace
