/*
 * Plays the live game for the tour: the base with its people and its dummy, a first run, a stop
 * per weapon, and descents in the best gear. The four functions at the end build on small helpers
 * that walk, act, wait for a state and then visit a named screen. Descent lets the autopilot play
 * and cuts in between its steps, and the tour's record of visited names decides whether a moment
 * still deserves a stop. TourBase and TourFirstRun prepare no save and call no Start, so they
 * depend on the state in which the session reaches them: TourBase begins by pressing a button of
 * the title screen.
 */
#include "autopilot/Screens.h"
#include "combat/Character.h"
#include "combat/Skill.h"
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "harness/Journey.h"
#include "harness/Saves.h"
#include "interface/ActionHud.h"
#include "interface/DialogHud.h"
#include "interface/NewItemInfoFrame.h"
#include "interface/OverloadHud.h"
#include "platform/services/Advertising.h"
#include "tour/Tour.h"
#include "world/Intellects/TestBotIntellect.h"
#include "world/Level.h"
#include "world/LevelManager.h"
#include "world/NpcSystem.h"

namespace {

constexpr float talkDistance = 2.5f;
constexpr float strikeDistance = 2.6f;
// At 1.7 seconds a combo this allows at least 102 seconds of blows before the tour gives up.
constexpr int mostCombosForUltimate = 60;
constexpr int runAttempts = 3;

// In seconds
constexpr double comboTime = 1.7;
constexpr double skillMoment = 0.45;
// Counted from the start of the skill like skillMoment, so ShowUltimate waits just the difference,
// 0.65 seconds, for its second visit.
constexpr double ultimateMoment = 1.1;
constexpr double fightMoment = 2;
constexpr double bossMoment = 5;
constexpr double longestRun = 3600;

void TalkTo(Tour& tour, const NpcSystem& npc)
{
    tour.WalkTo(npc.object->Position(), talkDistance);
    tour.Visit("near-" + npc.object->name);
    tour.Press("ActionHud.InputAction(1)");
    tour.Visit("dialog-" + npc.object->name);
    // The condition does the work here: each check clicks the dialog on, and the wait ends at the
    // first check that finds nothing left to click.
    tour.Await("the dialog to end", [&] { return !tour.hands.Click("DialogHud.NextDialog()"); });
    if (npc.menuIndex != 0)
        tour.GoBack();
}

/// Returns the direction in which it then stands.
Vec3 WalkToDummy(Tour& tour)
{
    Vec3 dummy;
    // With several bots in the tree, the last one met sets the goal.
    Session::Levels()->baseLevel->ForEachInTree<TestBotIntellect>(
        [&](const TestBotIntellect& bot) { dummy = bot.object->Position(); });
    tour.WalkTo(dummy, strikeDistance);
    return glm::normalize(LevelOffset(Feet(*Session::Hero()), dummy));
}

// Returns once the skill has begun, not when it is over, so a caller can time its visit from the
// first moment of the skill. The hero has to be free first, with neither a lock nor a pending
// cast.
void Cast(Tour& tour, int slot, const Vec3& aim)
{
    const Character& hero = *Session::Hero();
    tour.Await("the hero to be free", [&] { return hero.lockTimer <= 0 && hero.castTrigger <= 0; });
    tour.Act({.aim = aim, .skill = slot}, "the skill to start", [&] { return hero.lastSkill == hero.SkillAt(slot); });
}

void Attack(Tour& tour, double seconds)
{
    const Vec3 aim = WalkToDummy(tour);
    // Taken after the walk, so that the way to the dummy does not eat into the time for blows.
    const double end = tour.session.Seconds() + seconds;
    tour.Act({.aim = aim, .attack = true}, "time to pass", [&] { return tour.session.Seconds() >= end; });
}

// Fills the gauge with real hits. A gauge that is already full needs no combo, and one that is
// still short after the 60th fails the tour at the next check.
void ShowUltimate(Tour& tour, const std::string& screen)
{
    for (int combos = 0; Session::Hero()->limit < Character::fullLimit; ++combos) {
        Tour::Require(combos < mostCombosForUltimate, "hits on the dummy to fill the gauge");
        Attack(tour, comboTime);
    }
    // Asks for the direction anew, since the hero may stand elsewhere after the last combo.
    Cast(tour, SkillSlot::Ultimate, WalkToDummy(tour));
    tour.Visit(screen + "-begins", skillMoment);
    tour.Visit(screen, ultimateMoment - skillMoment);
}

/// Lets the autopilot play, and stops for each kind of moment that the tour has not seen yet.
class Descent {
public:
    explicit Descent(Tour& tour) : tour(tour) {}
    // The watcher holds a pointer to this object. PlayUntil clears it on its normal way out, and
    // this covers a way out by exception.
    ~Descent() { tour.session.frameWatcher = {}; }

    void PlayUntil(const std::function<bool()>& done)
    {
        const double deadline = tour.session.Seconds() + longestRun;
        // Builds the name anew at every call, because the circle can change while the watcher is
        // in place.
        tour.session.frameWatcher = [this] { tour.Watch(fmt::format("circle-{}", Circle())); };
        while (!done()) {
            Tour::Require(tour.session.Seconds() < deadline, "the run to get somewhere");
            autopilot.Step();
            VisitInterruptions();
            VisitFight();
        }
        tour.session.frameWatcher = {};
        autopilot.LetGo();
    }

private:
    void VisitOnce(const std::string& screen, double afterSeconds)
    {
        if (tour.HasVisited(screen))
            return;
        // While a visit waits, the autopilot takes no steps, so it must let go first. A visit
        // without a wait leaves its hold as it is, and the fight goes on undisturbed.
        if (afterSeconds > 0)
            autopilot.LetGo();
        tour.Visit(screen, afterSeconds);
    }

    // One stop at most for each step, with a dialog before an offer and an offer before a new
    // item. Dialogs and offers are named by circle and so come up again in the next one, while
    // "new-item" is seen once in the whole tour.
    void VisitInterruptions()
    {
        const ActionHud& hud = *Session::Hud();
        if (hud.dialogHud->object->IsActive())
            VisitOnce(fmt::format("circle-{}-dialog", Circle()), Tour::settleTime);
        else if (hud.overloads->object->IsActive())
            VisitOnce(fmt::format("circle-{}-offer", Circle()), Tour::settleTime);
        else if (hud.newItemInfoFrame->active)
            VisitOnce("new-item", Tour::settleTime);
    }

    void VisitFight()
    {
        const Ref<Level> level = Session::Levels()->CurrentLevel();
        if (!level || !level->alarm) {
            // Moves along with the clock while there is no alarm, so it stands still at the start
            // of a fight. If it stops at 100 seconds, a common fight is visited from 102 and a
            // boss from 105.
            calmTime = tour.session.Seconds();
            return;
        }
        const bool boss = static_cast<bool>(GameSystem::Instance()->GetBoss());
        if (tour.session.Seconds() - calmTime >= (boss ? bossMoment : fightMoment))
            VisitOnce(fmt::format("circle-{}-{}", Circle(), boss ? "boss" : "fight"), 0);
    }

    // Counts from 1, so index 0 gives "circle-1". TourUnderworld relies on this when it takes the
    // number of circles as the number of the last one.
    static int Circle() { return Session::Levels()->CurrentCircleIndex() + 1; }

    Tour& tour;
    Autopilot autopilot{tour.session};
    double calmTime = 0; ///< When there was last no fight.
};

bool HasRunEnded()
{
    return Session::Hud()->gameOverScreen->IsActive();
}

void CloseRun(Tour& tour, const std::string& summary)
{
    // Closes a notice at each check, and asks for the base only when there was none to close.
    tour.Await("the base", [&] { return !CloseNotice(tour.session) && IsInBase(); });
    tour.Visit(summary);
    tour.GoBack();
}

} // namespace

void TourBase(Tour& tour)
{
    tour.Press("TitleScreen.StartPressed()");
    tour.Await("the loading frame", [] { return Session::Hud() && Session::Hud()->loadingFrame->IsActive(); });
    // Waits a single frame, as the loading frame may be gone after a longer one.
    tour.Visit("loading", Session::frameSeconds);
    tour.Await("the base", IsInBase);
    tour.Visit("base");

    Session::Levels()->baseLevel->ForEachInTree<NpcSystem>([&](const NpcSystem& npc) { TalkTo(tour, npc); });

    Attack(tour, comboTime);
    tour.Visit("dummy-combo", 0);
    Cast(tour, SkillSlot::Rune, {});
    tour.Visit("dummy-heal", skillMoment);
    ShowUltimate(tour, "dummy-ultimate");
}

void TourFirstRun(Tour& tour)
{
    // A new hero may fall before the first offer, but not before the first loot.
    Descent descent{tour};
    // Having seen the offer is not enough: it must also be off the screen, or the settings could
    // not be opened from play.
    descent.PlayUntil([&] { return HasRunEnded() || (tour.HasVisited("circle-1-offer") && !IsInterrupted()); });
    if (!HasRunEnded()) {
        tour.Press("openSettings");
        tour.Visit("settings-in-run");
        tour.Press("ActionHud.MenuAction(10)");
    }
    tour.Await("a notice after the run", [] { return static_cast<bool>(Advertising::Get().CurrentNotice()); });
    tour.Visit("interstitial");
    CloseRun(tour, "summary");
    Tour::Require(Session::Data()->currentResourceGainTotal.front() > 0, "the run to have earned coins");
}

void TourArmoury(Tour& tour)
{
    for (int index = 0; index < std::ssize(Session::Data()->GetWeapons()); ++index) {
        tour.session.PrepareSave([&](GameData& data) {
            // Goes round the outfits again when there are more weapons. With 3 outfits, weapons 0
            // to 4 would get outfits 0, 1, 2, 0 and 1.
            const int outfit = index % static_cast<int>(data.GetOutfits().size());
            GiveWeapon(data, index);
            data.GetOutfits()[outfit]->SetRank(1);
            data.equipIndex[EquipmentSlot::Outfit] = outfit;
        });
        tour.Start();
        const GameData& data = *Session::Data();
        const std::string weapon = data.GetWeapons()[index]->itemID;

        tour.Press("openOutfits");
        tour.Visit("outfit-" + data.GetEquippedItems()[EquipmentSlot::Outfit]->itemID);
        tour.GoBack();
        Cast(tour, SkillSlot::Ability, WalkToDummy(tour));
        tour.Visit(weapon + "-ability", Tour::settleTime);
        ShowUltimate(tour, weapon + "-ultimate");
    }
}

void TourUnderworld(Tour& tour)
{
    tour.session.PrepareSave([](GameData& data) {
        GiveBestGear(data);
        GiveWeapon(data, 0);
    });
    tour.Start();
    tour.Press("openSetup");
    tour.Visit("equipment-best");
    tour.GoBack();

    // Must match the name that VisitFight builds, since the loop and the final check both look for
    // it.
    const std::string lastBoss = fmt::format("circle-{}-boss", Session::Levels()->levelCircles.size());
    for (int attempt = 0; attempt < runAttempts && !tour.HasVisited(lastBoss); ++attempt) {
        // This Descent is gone by the end of the line, so its watcher is off before the summary,
        // and the next attempt starts with a fresh autopilot.
        Descent{tour}.PlayUntil(HasRunEnded);
        CloseRun(tour, Session::Data()->sessionWin ? "summary-won" : "summary-fallen");
    }
    // Asks that the boss was met for long enough to be visited, not that it was beaten.
    Tour::Require(tour.HasVisited(lastBoss), "the best gear to reach the last boss");
}
