/*
 * Answers ray, sphere and overlap queries on the collision world, and tells objects of the
 * overlaps between their colliders. Rays and casts share one path: the input is checked, a
 * corridor test on bounds picks candidates, and an exact sweep finds the nearest. Overlaps are
 * likewise sought on bounds first and then on shapes. Serials settle ties and order, so that
 * results do not hang on the order in which the search visits bodies.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/CollisionWorld.h"
#include "platform/scene/Scene.h"

#include <tuple>

namespace {

/// Which layers report overlaps with each other. The first of a row goes looking for the others.
constexpr struct {
    Layer layer;
    // Two different layers belong together in one row only, as `CollectPairs` drops second finds
    // only within a single layer.
    LayerMask meets;
} overlapTable[] = {
    {Layer::Shot, {Layer::HitBox}},
    {Layer::Zone, {Layer::HitBox, Layer::Character, Layer::Passing}},
};

// Ordered by serial, whichever of the two went looking.
struct Pair {
    Collider* older;
    Collider* younger;
};

/// The way of a sphere, in the form in which bounds are quickest to test against it.
class Corridor {
public:
    Corridor(const Ray& ray, float radius, float length) : origin(ray.origin), radius(radius), length(length)
    {
        constexpr float tiny = 1e-12f;
        // A zero component would make the distances below infinite, or NaN where the origin lies
        // on a face. With `tiny` in its place, a face 0.5 away is reached only after 5e11.
        for (int axis = 0; axis < 3; ++axis)
            inverse[axis] = 1 / (std::abs(ray.direction[axis]) < tiny ? tiny : ray.direction[axis]);
        const Vec3 end = origin + ray.direction * length;
        area = BoundingBox{glm::min(origin, end), glm::max(origin, end)}.Grown(Vec3{radius});
    }

    bool operator()(const BoundingBox& bounds) const
    {
        // Quick, but a slanting way fills little of its own box, so the finer test must follow.
        if (!area.Meets(bounds))
            return false;
        // How far along the way the planes of the grown bounds are crossed. With no radius, a way
        // along +x from 0 meets bounds from 2 to 3 at 2 and 3. Along -x from 5, `toMin` is 3 and
        // `toMax` 2, hence the sorting.
        const Vec3 toMin = (bounds.min - radius - origin) * inverse;
        const Vec3 toMax = (bounds.max + radius - origin) * inverse;
        const Vec3 enter = glm::min(toMin, toMax);
        const Vec3 leave = glm::max(toMin, toMax);
        // The way is between all three pairs of planes at once only if the last is entered before
        // the first is left. The 0 and `length` shut out bounds behind the start or beyond the
        // end.
        return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, length});
    }

private:
    BoundingBox area;
    Vec3 origin;
    Vec3 inverse;
    float radius;
    float length;
};

std::optional<RayHit> Cast(const Ray& ray, float radius, float distance, LayerMask layers, Triggers triggers)
{
    const Vec3 direction = Normalized(ray.direction);
    // The negated comparison turns away a NaN distance too, and the dot product is not finite when
    // the origin is not.
    if (IsZero(direction) || !(distance > 0) || !std::isfinite(glm::dot(ray.origin, direction)))
        return std::nullopt;

    constexpr float slack = 0.01f; ///< Keeps a surface that the ray only just reaches among the candidates.
    const float length = std::min(distance, CollisionWorld::farthest);
    const Convex tip = Convex::Sphere(ray.origin, radius);
    const Body* nearest = nullptr;
    Impact first;
    CollisionWorld::Get().Search(
        layers, Corridor{{ray.origin, direction}, radius + slack, length}, [&](const Body& body) {
            if (triggers == Triggers::Ignore && body.collider->isTrigger)
                return;
            const auto impact = Sweep(tip, direction, length, body.shape, StartingInside::Passes);
            // Of two hits at the same distance, the older body's wins.
            if (impact &&
                (!nearest || std::tie(impact->distance, body.serial) < std::tie(first.distance, nearest->serial))) {
                nearest = &body;
                first = *impact;
            }
        });
    if (!nearest)
        return std::nullopt;
    return RayHit{nearest->collider->object, first.point, first.normal, first.distance};
}

void CollectPairs(const Body& body, LayerMask layers, std::vector<Pair>& pairs)
{
    CollisionWorld::Get().SearchWithin(layers, body.bounds, [&](const Body& other) {
        const bool isOlder = body.serial < other.serial;
        // Two shots that both go looking would find each other: of serials 3 and 7, 3 reports the
        // pair and 7 skips it. If 3 does not look, 7 reports it.
        const bool foundByOther = other.layer == body.layer && other.collider->meetsShots && !isOlder;
        if (!foundByOther && (body.collider->isTrigger || other.collider->isTrigger) &&
            Overlap(body.shape, other.shape) && body.collider->object != other.collider->object)
            pairs.push_back(isOlder ? Pair{body.collider, other.collider} : Pair{other.collider, body.collider});
    });
}

void Tell(const Collider& collider, const Collider& other)
{
    // Asked anew for each message, since the one before may have switched a collider off.
    if (collider.IsRunning() && other.IsRunning())
        Scene::SendOverlap(*collider.object, *other.object);
}

} // namespace

Physics::Physics() : world(std::make_unique<CollisionWorld>()) {}
// Defined where `CollisionWorld` is complete, which `unique_ptr` needs to delete it.
Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, float distance, LayerMask layers, Triggers triggers)
{
    return Cast(ray, 0, distance, layers, triggers);
}

std::optional<RayHit> Physics::Linecast(const Vec3& from, const Vec3& to, LayerMask layers, Triggers triggers)
{
    // Equal ends give a zero direction, and so no hit.
    return Cast({from, to - from}, 0, Distance(from, to), layers, triggers);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float distance, LayerMask layers)
{
    return Cast(ray, radius, distance, layers, Triggers::Include);
}

std::vector<Ref<Object>> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers)
{
    const Convex sphere = Convex::Sphere(center, radius);
    std::vector<std::pair<std::uint64_t, const Collider*>> found;
    CollisionWorld::Get().SearchWithin(layers, sphere.Bounds(), [&](const Body& body) {
        if (Overlap(sphere, body.shape))
            found.emplace_back(body.serial, body.collider);
    });
    std::ranges::sort(found, {}, [](const auto& entry) { return entry.first; });

    std::vector<Ref<Object>> objects;
    objects.reserve(found.size());
    for (const auto& [serial, collider] : found)
        if (objects.empty() || objects.back() != collider->object)
            objects.push_back(collider->object);
    return objects;
}

void Physics::SendOverlaps()
{
    // Gathered in full before the first message, so that nothing the game does in answer can
    // disturb the search.
    std::vector<Pair> pairs;
    for (const auto& [layer, meets] : overlapTable) {
        for (const Body* body : world->BodiesOn(layer)) {
            if (!body->placed)
                continue;
            CollectPairs(*body, meets, pairs);
            if (layer == Layer::Shot && body->collider->meetsShots)
                CollectPairs(*body, {Layer::Shot}, pairs);
        }
    }

    // A destroyed collider is not freed before the end of the frame, so the pairs outlast whatever the game does here.
    std::ranges::sort(pairs, {}, [](const Pair& pair) {
        return std::pair{pair.older->Serial(), pair.younger->Serial()};
    });
    for (const auto& [older, younger] : pairs) {
        Tell(*older, *younger);
        Tell(*younger, *older);
    }
}
