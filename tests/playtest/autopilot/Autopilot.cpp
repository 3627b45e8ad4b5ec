/*
 * Decides about twenty times a second what the hero does, and hands it to the controls as an
 * intent. A step lets go, answers an interruption, or plays: it looks around, brings the route up
 * to date, then fights or travels. Each step ends by waiting, so callers can loop on the session's
 * clock.
 */
#include "autopilot/Autopilot.h"

#include "autopilot/Route.h"
#include "autopilot/Screens.h"
#include "combat/Character.h"
#include "harness/Hands.h"
#include "harness/Session.h"
#include "interface/ActionHud.h"
#include "platform/ui/Pressable.h"
#include "world/Level.h"
#include "world/LevelManager.h"
#include "world/Room.h"

namespace {

constexpr double stepTime = 0.05;
constexpr double readingTime = 1;
constexpr std::uint64_t ownStream = 0x9e3779b9;
constexpr float stopRadius = 3;
constexpr float leastStride = 0.1f;
constexpr int patientSteps = 10;
constexpr int detourLength = 6;

} // namespace

Autopilot::Autopilot(Session& session)
    : session(session), random(session.options.seed ^ ownStream), controls(Controls::For(session.options.touch)),
      fighter(navigator, random, !session.options.touch)
{
}

void Autopilot::Step()
{
    const Ref<Character> hero = Session::Hero();
    if (!hero || hero->dead || Session::Hud()->loadingFrame->IsActive()) {
        LetGo();
    } else if (IsInterrupted()) {
        LetGo();
        AnswerInterruption();
    } else {
        // Gives the next interruption its full reading time.
        answerTime = 0;
        controls->Apply(Play(*hero));
    }
    session.Wait(stepTime);
}

void Autopilot::AnswerInterruption()
{
    // The first call only sets the time: what appears at second 12 is answered from second 13 on.
    if (answerTime == 0)
        answerTime = session.Seconds() + readingTime;
    if (session.Seconds() < answerTime)
        return;

    answerTime = 0;
    if (const Ref<Pressable> answer = AnswerToInterruption())
        Hands{session}.Click(*answer);
}

Intent Autopilot::Play(const Character& hero)
{
    const View& view = sight.Look(hero);
    // Comes before the alarm is read, because it sets the level that the alarm belongs to.
    FollowRoute(Feet(hero));
    if (const bool alarm = level && level->alarm; std::exchange(fighting, alarm) != alarm)
        navigator.Forget();
    if (fighting && view.foes.empty())
        return {};

    Intent intent = fighting ? fighter.Decide(hero, view, controls->Directions()) : Travel(hero);
    WorkLoose(hero, intent);
    return intent;
}

void Autopilot::FollowRoute(const Vec3& feet)
{
    const Ref<Level> current = Session::Levels()->CurrentLevel();
    // The second test drops an old route even when the stored level already compares equal to
    // none.
    if (std::exchange(level, current) != current || (!current && !route.empty())) {
        route = current ? RouteThrough(*current) : std::vector<Vec3>{};
        nextStop = 0;
        navigator.Forget();
    }

    // Goes on past stops not yet reached, since a shut door proves that the hero is beyond them:
    // with the door behind room 3 shut, stop 3 is next. The last stop is never passed, so nextStop
    // stays a valid index.
    for (size_t i = nextStop; i + 1 < route.size(); ++i) {
        const Ref<Object> doorBehind = level->Rooms()[i + 1]->backBlockObj;
        if (LevelDistance(feet, route[i]) < stopRadius || (doorBehind && doorBehind->IsActive()))
            nextStop = i + 1;
    }
}

Intent Autopilot::Travel(const Character& hero)
{
    const std::optional<Vec3> goal = route.empty() ? ExitOf(*Session::Levels()->baseLevel) : route[nextStop];
    return {.walk = goal ? navigator.Toward(Feet(hero), *goal) : Vec3{}};
}

/// The map knows nothing of other characters, and a walker may catch on a corner. Its grid is coarser than the walker,
/// too: between a chest and a wall the hero may stand where the map sees no way out, and then no way is asked for.
void Autopilot::WorkLoose(const Character& hero, Intent& intent)
{
    const Vec3 position = hero.object->Position();
    const bool moved = Distance(std::exchange(lastPosition, position), position) > leastStride;
    // Standing still is no sign of being caught when a fight asks for no walk, a skill is due or
    // the hero is locked.
    if ((IsZero(intent.walk) && fighting) || intent.skill || hero.lockTimer > 0)
        return;

    stepsInPlace = moved ? 0 : stepsInPlace + 1;
    // The eleventh step in place, after about half a second, starts six steps in a random
    // direction.
    if (stepsInPlace > patientSteps) {
        detour = AngleAxis(random.Float(0, 360), Axis::up) * Axis::forward;
        detourSteps = detourLength;
        stepsInPlace = 0;
    }
    if (detourSteps > 0) {
        --detourSteps;
        intent.walk = detour;
    }
}
