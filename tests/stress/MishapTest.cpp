/*
 * Drives a whole game session into awkward moments and checks that it comes out sound. The
 * parameterised suite pairs each way of reaching a moment with each way of ending the run, all in
 * one session, so every round has to finish in the base before the next can start. The other tests
 * cover a pending save, closing gates, resizing with lost focus, and what repeated trips leave in
 * memory. Each test also expects the session's error count to be 0 at its end.
 */
#include "autopilot/Autopilot.h"
#include "autopilot/Route.h"
#include "autopilot/Screens.h"
#include "combat/Character.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/ResourceList.h"
#include "core/SaveKeys.h"
#include "core/TimeManager.h"
#include "harness/Hands.h"
#include "harness/Journey.h"
#include "harness/Session.h"
#include "interface/ActionHud.h"
#include "interface/DialogHud.h"
#include "interface/OverloadHud.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/services/Advertising.h"
#include "platform/services/Notice.h"
#include "platform/storage/Preferences.h"
#include "stress/Shortcuts.h"
#include "support/Trials.h"
#include "world/Level.h"
#include "world/LevelManager.h"
#include "world/Room.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace {

// Seconds of game time that pass in one stalled frame, where an ordinary frame takes
// Session::frameSeconds.
constexpr double stall = 1;
constexpr int ultimateSlot = 4;
constexpr size_t cacheGrowthBytes = 8 << 20; ///< For the rooms and foes that the first trip has not met.

void Stall(Session& session, int frames)
{
    for (int i = 0; i < frames; ++i)
        session.Frame(stall);
}

// The codes go straight to the HUD, so this does not depend on finding a button to click, whatever
// is open at the time.
void Abort()
{
    Session::Hud()->MenuAction(MenuCode::ToggleSettings);
    Session::Hud()->MenuAction(MenuCode::AbortRun);
}

/// How far the hero gets in a moment with those controls.
float Stride(Session& session, Controls& controls, const Vec3& direction)
{
    const Vec3 start = Session::Hero()->object->Position();
    controls.Apply({.walk = direction});
    session.Wait(0.3);
    controls.Apply({});
    return Distance(start, Session::Hero()->object->Position());
}

// Skips before it looks, so at least one level goes by even if `arrived` holds at the start.
// Interruptions are answered only ahead of a skip, which leaves the one that satisfies `arrived`
// open for the caller. Coming back to the base means that the run ended without it, and the failed
// assertion stops the loop.
void SkipLevelsUntil(Session& session, const std::function<bool()>& arrived)
{
    do {
        AnswerInterruptions(session);
        SkipLevel(session);
        ASSERT_FALSE(Session::Levels()->IsBase());
    } while (!arrived());
}

void ReachDialog(Session& session)
{
    SkipLevelsUntil(session, [] { return Session::Hud()->dialogHud->object->IsActive(); });
}

// Dialogs met on the way are answered by the loop, since only the overload panel counts as arrival
// here.
void ReachOffer(Session& session)
{
    SkipLevelsUntil(session, [] { return Session::Hud()->overloads->object->IsActive(); });
}

void ReachUltimate(Session& session)
{
    SkipLevel(session);
    StartFight(session, FightRooms().at(0));
    // The limit is set by hand, so the fight need not go on until it has filled.
    Session::Hero()->limit = Character::fullLimit;
    Session::Hero()->SetCast(ultimateSlot, 1);
    // Stopped time is the sign that the cast is under way. The ending then strikes while the clock
    // is still held, which is why ExpectSoundReturn checks TimeStop and the time scale.
    ASSERT_TRUE(session.WaitUntil([] { return GameSystem::Instance()->GetTimeManager()->TimeStop(); }, 2));
}

void ReachBossDeath(Session& session)
{
    SkipLevelsUntil(session, [] { return static_cast<bool>(Session::Levels()->CurrentLevel()->roomBoss); });
    // The loop above returns right after a skip, so whatever the boss's level opened with is still
    // unanswered.
    AnswerInterruptions(session);
    // FightRooms keeps the order of the chain, and the boss is expected in the last room.
    StartFight(session, FightRooms().back());
    Kill(*GameSystem::Instance()->GetBoss());
    ASSERT_TRUE(GameSystem::Instance()->GetBoss()->dead);
}

// Returns as soon as a level request is pending, so the ending of the run competes with a change
// of level that has already been asked for.
void ReachExit(Session& session)
{
    SkipLevel(session);
    PutHeroAt(ExitOf(*Session::Levels()->CurrentLevel()->object).value());
    ASSERT_TRUE(session.WaitUntil([] { return GameSystem::Instance()->GetSystemTrigger(SystemSlot::Level) != 0; }, 1));
}

// The run is aborted here already. An ending that aborts then does so a second time, behind the
// notice.
void ReachAd(Session& session)
{
    SkipLevel(session);
    Abort();
    ASSERT_TRUE(session.WaitUntil([] { return static_cast<bool>(Advertising::Get().CurrentNotice()); }, 1));
}

/// Lets all that is pending play out, and expects a whole hero who can walk about the base.
void ExpectSoundReturn(Session& session)
{
    // Six rounds of ten frames make at least 60 seconds of game time. The notice is looked for
    // after each round, because one may come up late or follow another.
    for (int i = 0; i < 6; ++i) {
        Stall(session, 10);
        if (Advertising::Get().CurrentNotice())
            session.WaitUntil([&] { return CloseNotice(session); }, 10);
    }
    // Fatal, unlike most checks below, because clicking and walking make sense only in the base.
    ASSERT_TRUE(IsInBase());
    EXPECT_FALSE(IsInterrupted());
    EXPECT_TRUE(Hands{session}.Click("ActionHud.MenuAction(0)")) << "there is no summary";
    EXPECT_FALSE(Session::Data()->sessionIsOn || Session::Data()->sessionWin);
    EXPECT_FALSE(GameSystem::Instance()->GetBoss());
    EXPECT_FALSE(GameSystem::Instance()->GetTimeManager()->TimeStop());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Session::Hero()->health, Session::Hero()->GetHp().z);
    // Stride walks for 0.3 seconds and has to cover more than one unit, so a hero who stands in
    // the right place but no longer obeys the controls fails.
    EXPECT_GT(Stride(session, *Controls::For(false), Axis::right), 1);
    EXPECT_EQ(session.Errors(), 0);
}

// GoogleTest finds PrintTo through its argument's type, so a failure shows the name of the moment
// and not the bytes of the struct.
struct Moment {
    const char* name;
    void (*reach)(Session&);

    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
};

using EndingARun = testing::TestWithParam<Moment>;

// Three endings with two stalls each make six rounds for a moment. They share a session, so
// something left over from one round can show up in the next.
TEST_P(EndingARun, LeadsToASoundBase)
{
    const struct {
        const char* name;
        bool dies, aborts;
    } endings[] = {{"dying", true, false}, {"aborting", false, true}, {"dying and aborting", true, true}};

    Session session{{}};
    ASSERT_TRUE(JumpToBase(session));
    for (const auto& ending : endings) {
        // With 0 the run ends in the very state that was reached. With 1 a whole second passes in
        // a single frame first.
        for (const int stallsBefore : {0, 1}) {
            SCOPED_TRACE(fmt::format("{} after {} frames of a second", ending.name, stallsBefore));
            // A fatal assertion leaves only the function it stands in. Without this wrapper the
            // round would go on from a moment that was never reached.
            ASSERT_NO_FATAL_FAILURE(GetParam().reach(session));
            Stall(session, stallsBefore);
            if (ending.dies)
                Kill(*Session::Hero());
            // No frame runs between the death and the abort, so the game meets both at once.
            if (ending.aborts)
                Abort();
            ASSERT_NO_FATAL_FAILURE(ExpectSoundReturn(session));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Mishaps, EndingARun,
                         testing::Values(Moment{"InADialog", ReachDialog}, Moment{"InAnOffer", ReachOffer},
                                         Moment{"InAnUltimate", ReachUltimate}, Moment{"AsTheBossDies", ReachBossDeath},
                                         Moment{"InTheExit", ReachExit}, Moment{"BehindAnAd", ReachAd}));

TEST(Mishaps, ASaveThatIsPendingOnTheWayToTheTitleIsMade)
{
    Session session{{}};
    ASSERT_TRUE(JumpToBase(session));
    // No frame runs from here until the title is asked for, so the save timer cannot have run out
    // by itself.
    Session::Data()->GetResources()->Modify(Currency::Gems, 77, true);
    Session::Data()->SetSaveTimer();
    Session::Hud()->MenuAction(MenuCode::BackToTitle);
    session.Wait(1);

    EXPECT_FALSE(Session::Hero());
    // Read from the preferences and not from the game's data, so the gems count only if they were
    // really stored.
    EXPECT_EQ(Preferences::Get().GetInt(SaveKey::Resource(Currency::Gems)), 77);
    EXPECT_EQ(session.Errors(), 0);
}

TEST(Mishaps, NobodyIsPushedThroughAGateThatCloses)
{
    Session session{{.gear = Gear::Max}};
    ASSERT_TRUE(JumpToBase(session));
    // The long frame is the harder case, as a whole second of pushing is resolved in one step.
    for (const double frame : {Session::frameSeconds, stall}) {
        for (const auto gateOfRoom : {&Room::forwardBlockObj, &Room::backBlockObj}) {
            SkipLevel(session);
            AnswerInterruptions(session);
            const Ref<Room> room = FightRooms().at(0);
            const Object& gate = *((*room).*gateOfRoom);
            const Vec3 outward = gate.Forward();

            // The whole crowd stands so close that the bars come up through their toes.
            std::vector<Ref<Character>> crowd = StartFight(session, room);
            // StartFight returns only the foes, and the hero must not slip through either.
            crowd.push_back(Session::Hero());
            for (const Ref<Character>& character : crowd)
                character->object->SetPosition(
                    WithY(gate.Position() - outward * 0.6f, character->object->Position().y));

            for (int i = 0; i < 30; ++i) {
                // The push is renewed before each of the 30 frames, so it does not fade while the
                // gate closes.
                for (const Ref<Character>& character : crowd)
                    character->SetForce(outward * 60.0f, 1, false);
                session.Frame(frame);
                // The sign tells the side of the gate: everyone starts at about -0.6 along
                // `outward`, and 0 would be in the plane of the bars.
                for (const Ref<Character>& character : crowd)
                    ASSERT_LT(glm::dot(character->object->Position() - gate.Position(), outward), 0) << frame;
            }
        }
    }
    EXPECT_EQ(session.Errors(), 0);
}

TEST(Mishaps, ResizingAndLosingFocusLetGoOfWhatIsHeld)
{
    for (const bool touch : {false, true}) {
        Session session{{.touch = touch}};
        ASSERT_TRUE(JumpToBase(session));
        SkipLevel(session);
        Vec3 direction = Axis::right;
        for (const Vec2i& size : {Vec2i{1, 1}, Vec2i{320, 180}, Vec2i{180, 900}, Vec2i{2520, 200}}) {
            SCOPED_TRACE(fmt::format("{} x {}, touch {}", size.x, size.y, touch));
            const std::unique_ptr<Controls> held = Controls::For(touch);
            // `held` is never told to let go, so whatever stops the walk and the attack has to
            // come from the game.
            held->Apply({.walk = direction, .attack = true});
            session.Wait(0.2);
            Application::Get().screenSize = size;
            session.Frame(stall);
            session.Draw();
            Input::LoseFocus();
            // Leaves an attack that had already begun the time to finish before the lock is
            // checked.
            session.Wait(1.5);
            EXPECT_FALSE(Session::Hud()->aim);
            EXPECT_LE(Session::Hero()->lockTimer, 0) << "the hero goes on attacking";

            Application::Get().screenSize = session.options.size;
            session.Frame();
            // Turning round each time keeps the hero near one spot: held to the right, then a
            // stride to the left, held to the left, then a stride to the right.
            direction = -direction;
            EXPECT_GT(Stride(session, *Controls::For(touch), direction), 1);
        }
        EXPECT_EQ(session.Errors(), 0);
    }
}

TEST(Mishaps, RoundTripsThroughTitleBaseAndFightLeaveNothingBehind)
{
    Session session{{.size = {320, 180}}};
    const auto roundTrip = [&] {
        ASSERT_TRUE(JumpToBase(session));
        OpenEveryScreen(session, [&] { session.Draw(); });
        SkipLevel(session);
        StartFight(session, FightRooms().at(0));
        Stall(session, 20);
        session.Draw();
        Session::Hud()->MenuAction(MenuCode::BackToTitle);
        Stall(session, 2);
        session.Draw();
    };

    // The first trip fills the caches and is not judged. Its end serves as the baseline, so both
    // counts are taken at the same point, back at the title.
    roundTrip();
    const size_t objects = Scene::Get().LiveObjectCount();
    const size_t heapBytes = mallinfo2().uordblks;
    for (const int trip : TrialSeeds(3)) {
        roundTrip();
        EXPECT_EQ(Scene::Get().LiveObjectCount(), objects) << "trip " << trip;
    }
    // The 8 MiB are shared by all the later trips, so a leak that recurs adds up against them.
    EXPECT_LT(mallinfo2().uordblks, heapBytes + cacheGrowthBytes);
    EXPECT_EQ(session.Errors(), 0);
}

} // namespace
