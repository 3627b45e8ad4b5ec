/*
 * Lists the points to head for, one per room, and finds where a place leads on.
 */
#include "autopilot/Route.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Convex.h"
#include "world/Level.h"
#include "world/Room.h"
#include "world/TriggerZone.h"

std::optional<Vec3> ExitOf(const Object& place)
{
    std::optional<Vec3> exit;
    place.ForEachInTree<TriggerZone>([&](const TriggerZone& zone) {
        // Zones without a next level are passed over; of several with one, the last visited wins.
        if (const Ref<Collider> collider = zone.object->Get<Collider>(); collider && zone.nextLevel)
            exit = collider->WorldShape().center;
    });
    return exit;
}

std::vector<Vec3> RouteThrough(const Level& level)
{
    std::vector<Vec3> route;
    for (const Ref<Room>& room : level.Rooms())
        route.push_back(room->endPoint->Position());
    // Three rooms give two end points and the exit. Without rooms the route stays empty.
    if (const std::optional<Vec3> exit = ExitOf(*level.object); exit && !route.empty())
        route.back() = *exit;
    return route;
}
