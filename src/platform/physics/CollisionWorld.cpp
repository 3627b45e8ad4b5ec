/*
 * Keeps the bodies of each layer in a group, and brings their shapes, bounds and tree leaves up to
 * date on demand. `MarkMoved` only queues a body; the next look at its layer runs `PlaceMoved`,
 * which has `Place` ask the collider for its shape. Removed bodies wait in `spare` to be used
 * again.
 */
#include "platform/physics/CollisionWorld.h"

namespace {

/// What has moved once gets this much room, and leaves the tree alone until it has used it up.
constexpr float leeway = 0.5f;

bool IsWithinWorld(const BoundingBox& bounds)
{
    // Negated, so that bounds that are not numbers fail as well.
    for (int axis = 0; axis < 3; ++axis)
        if (!(bounds.min[axis] > -CollisionWorld::farthest && bounds.max[axis] < CollisionWorld::farthest))
            return false;
    return true;
}

} // namespace

Body& CollisionWorld::Add(Collider& collider)
{
    // A deque does not move its elements as it grows, so pointers to bodies stay good.
    if (spare.empty())
        spare.push_back(&store.emplace_back());
    Body& body = *spare.back();
    spare.pop_back();

    body = {.collider = &collider, .serial = collider.Serial(), .layer = collider.object->GetLayer()};
    std::vector<Body*>& bodies = GroupOf(body).bodies;
    body.index = bodies.size();
    bodies.push_back(&body);
    MarkMoved(body);
    return body;
}

void CollisionWorld::Remove(Body& body)
{
    NoteChange(body);
    RemoveLeaf(body);
    std::vector<Body*>& bodies = GroupOf(body).bodies;
    // The last body fills the gap, and its index must follow. This also works when the body is
    // itself the last.
    bodies.back()->index = body.index;
    bodies[body.index] = bodies.back();
    bodies.pop_back();
    // The group's `moved` list may still name this body; the cleared flag makes `PlaceMoved` pass
    // over it.
    body.moved = false;
    spare.push_back(&body);
}

void CollisionWorld::MarkMoved(Body& body)
{
    NoteChange(body);
    if (!std::exchange(body.moved, true))
        GroupOf(body).moved.push_back(&body);
}

void CollisionWorld::NoteChange(const Body& body)
{
    if (wallLayers.Has(body.layer))
        ++wallRevision;
}

void CollisionWorld::PlaceMoved(Group& group)
{
    // The layer is checked first, so that an old entry does not clear the flag of a body that now
    // waits in another group.
    for (Body* body : group.moved)
        if (&GroupOf(*body) == &group && std::exchange(body->moved, false))
            Place(*body);
    group.moved.clear();
}

void CollisionWorld::Place(Body& body)
{
    body.shape = body.collider->WorldShape();
    body.bounds = body.shape.Bounds();
    body.placed = IsWithinWorld(body.bounds);
    if (!body.placed || !HasTree(body.layer)) {
        RemoveLeaf(body);
        return;
    }

    const auto& [min, max] = body.bounds;
    btDbvtVolume volume = btDbvtVolume::FromMM({min.x, min.y, min.z}, {max.x, max.y, max.z});
    btDbvt& tree = GroupOf(body).tree;
    if (body.leaf)
        tree.update(body.leaf, volume, leeway);
    else
        body.leaf = tree.insert(volume, &body);
}

void CollisionWorld::RemoveLeaf(Body& body)
{
    if (body.leaf)
        GroupOf(body).tree.remove(std::exchange(body.leaf, nullptr));
}
