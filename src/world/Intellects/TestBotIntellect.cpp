/*
 * Gives a bot its body and senses: it respawns and moves the character, keeps track of foes, and
 * looks for ways to retreat or to get around obstacles. CheckTargets gathers hit boxes in
 * targetList, and SelectMainTarget picks the nearest living one as mainTarget, which the distance,
 * retreat and waypoint methods read. Those last two leave their results in fields such as
 * retreatPosition and waypointPosition. CalculateRetreat2, CheckWaypoints and MainTargetPosition
 * need a main target to be set; GetTargetDistance does without.
 */
#include "world/Intellects/TestBotIntellect.h"

#include "combat/Character.h"
#include "combat/HitBox.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "world/Waypoint.h"

#include <limits>

namespace {

constexpr float wakeUpTime = 0.5f; ///< The first wander, which ends with the first look around.
constexpr float retreatInterval = 0.5f;
constexpr float retreatDistance = 10;
constexpr float retreatClearance = 3;
constexpr float infinitelyFar = std::numeric_limits<float>::infinity();

LayerMask Obstacles(bool withCharacters)
{
    return withCharacters ? LayerMask{Layer::Structure, Layer::Default, Layer::Character}
                          : LayerMask{Layer::Structure, Layer::Default};
}

bool IsGone(const Ref<HitBox>& hitBox)
{
    // A dead owner does not count as gone. Its hit box stays in the list and is passed over by
    // SelectMainTarget, so it can be chosen again once the owner is no longer dead.
    return !hitBox || hitBox->IsDestroyed() || !hitBox->owner;
}

} // namespace

void TestBotIntellect::OnStart()
{
    mainCharacter = object->Get<Character>();
    // Needed here too, since RespawnCharacter sets the phase only for a bot that has a spawn point
    // and is no dummy.
    SetPhase(Phase::Wander, wakeUpTime);
    if (rank > 1)
        mainCharacter->rank = rank;
    mainCharacter->SetChar(faction, false, "");
    RespawnCharacter();
    mainCharacter->pauseTimeModifier = pauseTimeModifier;
}

void TestBotIntellect::ResetBot()
{
    mainTarget = {};
    targetList.clear();
    RespawnCharacter();
}

void TestBotIntellect::RespawnCharacter()
{
    // A zone can touch a bot in the very step that made it, before it has started.
    if (!spawnPoint || !mainCharacter)
        return;

    mainCharacter->controllerObj->object->SetPosition(spawnPoint->Position());
    object->SetRotation(spawnPoint->Rotation());
    mainCharacter->RefreshChar();
    if (respawnFx)
        Instantiate(respawnFx, object->Position(), object->Rotation());
    // Done after the controller has been moved. The scans and rays below start from this object's
    // position, so it has to stand where the character is.
    object->SetPosition(mainCharacter->aimObj->Position());

    if (!dummy)
        SetPhase(Phase::Wander, wakeUpTime);
    startTimer = Time::Now() + intellectStartDelay;
}

void TestBotIntellect::Taunt() const
{
    if (audioSource && !taunts.empty())
        audioSource->PlayOneShot(Random::Pick(taunts));
}

void TestBotIntellect::Move(const Vec3& point) const
{
    // The point is brought to the bot's own height, so that it neither looks nor walks up or down:
    // from height 1, (4, 3, 0) becomes (4, 1, 0).
    const Vec3 level = WithY(point, OwnPosition().y);
    mainCharacter->Char_Aim(level, false, false);
    mainCharacter->Set_Move(level);
}

void TestBotIntellect::Aim(const Vec3& point) const
{
    mainCharacter->Char_Aim(WithY(point, OwnPosition().y), true, false);
}

void TestBotIntellect::CheckTargets()
{
    // Must come before SelectMainTarget, which reads each owner without a check. Foes that have
    // merely left checkRadius stay in the list.
    std::erase_if(targetList, IsGone);

    // Asking for hit boxes alone keeps the scan cheap in a room full of shots.
    for (const Ref<Object>& found : Physics::OverlapSphere(OwnPosition(), checkRadius, {Layer::HitBox})) {
        const Ref<HitBox> hitBox = found->Get<HitBox>();
        const bool isFoe = !IsGone(hitBox) && hitBox->owner->faction != mainCharacter->faction;
        if (isFoe && std::ranges::find(targetList, hitBox) == targetList.end())
            targetList.push_back(hitBox);
    }
    SelectMainTarget();
}

void TestBotIntellect::SelectMainTarget()
{
    // Cleared first, so that with no living foe both this and the character's targetObj end up
    // empty. Of two foes equally near, the one seen earlier wins.
    mainTarget = {};
    float nearest = infinitelyFar;
    for (const Ref<HitBox>& hitBox : targetList) {
        const float distance = GetDistance(OwnPosition(), hitBox->object->Position());
        if (!hitBox->owner->dead && distance < nearest) {
            mainTarget = hitBox;
            nearest = distance;
        }
    }
    mainCharacter->targetObj = mainTarget;
}

Vec3 TestBotIntellect::MainTargetPosition() const
{
    return mainTarget->object->Position();
}

float TestBotIntellect::GetTargetDistance() const
{
    // Without a target the result is 0, the same as for one at no distance, so a caller has to
    // test mainTarget to tell them apart.
    return mainTarget ? GetDistance(OwnPosition(), MainTargetPosition()) : 0;
}

bool TestBotIntellect::CheckForStructure(const Vec3& direction, float distance, bool checkChar) const
{
    return Physics::Raycast({OwnPosition(), direction}, distance, Obstacles(checkChar)).has_value();
}

bool TestBotIntellect::CheckForStructureLine(const Vec3& from, const Vec3& to, bool checkChar)
{
    return Physics::Linecast(from, to, Obstacles(checkChar), Triggers::Ignore).has_value();
}

/// Backs straight away if it can, and otherwise to either side.
void TestBotIntellect::CalculateRetreat2()
{
    nextRetreatCalcTime = Time::Now() + retreatInterval;

    const Vec3 away = WithY(Normalized(OwnPosition() - MainTargetPosition()), 0);
    const Vec3 aside = Random::Int(0, 2) == 0 ? -object->Right() : object->Right();
    // Takes the first way with nothing in the nearest 3 units, though the position it sets lies
    // farther out than that. If all three are blocked, the last one tried stays in retreatPosition
    // and blockRetreat is true.
    for (const Vec3& way : {away, aside, -aside}) {
        retreatPosition = OwnPosition() + WithY(way, 0) * retreatDistance;
        blockRetreat = CheckForStructure(way, retreatClearance, true);
        if (!blockRetreat)
            return;
    }
}

void TestBotIntellect::CheckWaypoints()
{
    if (Time::Now() < nextWaypointCheckTime)
        return;
    // A frequency of 5 gives one check every 0.2 seconds; calls in between leave the earlier
    // results alone.
    nextWaypointCheckTime = Time::Now() + 1 / waypointCheckFrequency;
    waypointFound = false;
    // Characters are left out of the test, as the target's own body could otherwise block the line
    // to it. With a clear line, waypointPosition is not touched.
    if (!CheckForStructureLine(OwnPosition(), MainTargetPosition(), false))
        return;

    Log::Info("no line of sight, getting waypoints...");
    if (const Ref<Object> waypoint = BestWaypoint(MainTargetPosition())) {
        waypointPosition = waypoint->Position();
        Log::Info("waypoint found! - ({:.2f}, {:.2f}, {:.2f})", waypointPosition.x, waypointPosition.y,
                  waypointPosition.z);
    }
}

/// Of the waypoints that it can walk straight to, the one nearest to the goal.
Ref<Object> TestBotIntellect::BestWaypoint(const Vec3& goal) const
{
    Ref<Object> best;
    float nearest = infinitelyFar;
    for (const Ref<Object>& found : Physics::OverlapSphere(OwnPosition(), waypointCheckRadius)) {
        if (!found->Get<Waypoint>())
            continue;
        const Vec3 position = found->Position();
        const float distance = GetDistance(position, goal);
        // The distance compared runs from waypoint to goal, so one 4 units from the goal beats one
        // 7 units from it, even if the bot has farther to walk. The minimum distance rules out the
        // waypoint it already stands on, and the line test comes last so that only candidates that
        // pass the rest cost a cast.
        if (distance < nearest && GetDistance(OwnPosition(), position) > waypointCheckMinDistance &&
            !CheckForStructureLine(OwnPosition(), position, false)) {
            best = found;
            nearest = distance;
        }
    }
    return best;
}
