#include "platform/physics/Walker.h"

#include "platform/math/Steps.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CollisionWorld.h"

namespace {

constexpr float skin = 0.004f;        ///< The gap kept to every surface, so that the seams between tiles catch nothing.
constexpr float groundReach = 0.05f;  ///< Ground this near still carries.
constexpr float caughtDepth = 0.05f;  ///< Deeper than this in a wall is more than rounding.
constexpr float longestStride = 0.5f; ///< A longer move is split, so that it follows the ground.
constexpr float longestShove = 0.15f; ///< How far one move takes it out of other characters.
constexpr float steepestDescent = 1.5f;
constexpr float mostlyBlocked = 0.6f; ///< What slides on with less of its way may go round along a wall beyond.
constexpr float leastAhead = -0.1f;   ///< The cosine by which a way round a post may turn against the way.
constexpr int maxStrides = 200;
constexpr int maxSlides = 5;
constexpr int maxEscapes = 4;

bool IsWall(const Body& body)
{
    return body.layer != Layer::Character;
}

Vec3 Level(const Vec3& vector)
{
    return WithY(vector, 0);
}

/// What is left of the way once it slides along a surface with that normal.
Vec3 Along(const Vec3& way, const Vec3& normal)
{
    return way - normal * std::min(glm::dot(way, normal), 0.0f);
}

} // namespace

Walker::Walker(const CharacterController& controller, float range)
    : controller(controller), capsule(controller.WorldShape()), range(range),
      leastUpright(std::cos(glm::radians(controller.slopeLimit)))
{
    GatherNeighbours();
}

void Walker::GatherNeighbours()
{
    constexpr LayerMask wallsAndCharacters{Layer::Default, Layer::Structure, Layer::Character};
    const bool passing = controller.object->GetLayer() == Layer::Passing;
    const float reach = range + longestShove + groundReach;
    const BoundingBox area = capsule.Bounds().Grown({reach, reach * steepestDescent + controller.stepOffset, reach});

    neighbours.clear();
    neighbours.reserve(16);
    CollisionWorld::Get().SearchWithin(passing ? CollisionWorld::wallLayers : wallsAndCharacters, area,
                                       [&](const Body& body) {
                                           if (!body.collider->isTrigger && body.collider->object != controller.object)
                                               neighbours.push_back(&body);
                                       });
    std::ranges::sort(neighbours, {}, &Body::serial);
}

void Walker::FindFooting()
{
    const Vec3 start = capsule.center;
    groundHeight.reset();
    if (IsClearAt(start))
        Land(groundReach);
    capsule.center = start;
}

void Walker::Move(const Vec3& offset)
{
    if (LeaveWalls())
        Land(groundReach);

    const Vec3 level = Level(offset) + WayOutOfCrowd();
    if (!IsZero(level)) {
        const int strides = StepCount(glm::length(level), longestStride, maxStrides);
        for (int i = 0; i < strides; ++i)
            Stride(level / static_cast<float>(strides));
    }
    if (offset.y > 0 || (offset.y < 0 && !groundHeight))
        MoveVertically(offset.y);
}

/// The distance of the contact is how far it can go and still keep its skin. A surface that the way only grazes, such
/// as a round post passed at a tangent, stops nothing: from the touch onward the gap can only grow. Were it taken for
/// a wall, nothing would be left to slide along and the walker would stand still for as long as it kept that way.
std::optional<Walker::Contact> Walker::SweepAgainst(const Body& body, const Vec3& direction, float distance) const
{
    auto impact = Sweep(capsule, direction, distance, body.shape, StartingInside::BlocksInward);
    const float closing = impact ? -glm::dot(impact->normal, direction) : 0;
    if (closing <= 0)
        return std::nullopt;
    impact->distance = std::max(impact->distance - skin / std::max(closing, skin), 0.0f);
    return Contact{*impact, &body};
}

std::optional<Walker::Contact> Walker::FirstContact(const Vec3& offset, Obstacles obstacles, const Body* besides) const
{
    const Vec3 direction = Normalized(offset);
    const float distance = glm::length(offset);
    std::optional<Contact> first;
    for (const Body* body : neighbours) {
        if (body == besides || (obstacles == Obstacles::Walls && !IsWall(*body)))
            continue;
        const auto contact = SweepAgainst(*body, direction, distance);
        if (contact && (!first || contact->distance < first->distance))
            first = contact;
    }
    return first;
}

/// Goes straight, up to the first obstacle.
std::optional<Walker::Contact> Walker::Travel(const Vec3& offset, Obstacles obstacles)
{
    const auto first = FirstContact(offset, obstacles, nullptr);
    capsule.center += first ? Normalized(offset) * first->distance : offset;
    return first;
}

/// True when it had to move.
bool Walker::LeaveWalls()
{
    for (int escapes = 0; escapes < maxEscapes; ++escapes) {
        const Body* deepest = nullptr;
        Gap gap{.distance = skin / 4};
        for (const Body* body : neighbours) {
            const Gap candidate = IsWall(*body) ? MeasureGap(capsule, body->shape) : gap;
            if (candidate.distance < gap.distance) {
                deepest = body;
                gap = candidate;
            }
        }
        if (!deepest)
            return escapes > 0;

        const Vec3 outside = capsule.center + gap.normal * (skin - gap.distance);
        const bool isDeep = gap.distance < -caughtDepth;
        if (IsZero(gap.normal) || (isDeep && !IsClearAt(outside)))
            BreakOutOf(deepest->shape);
        else
            capsule.center = outside;
        if (isDeep)
            GatherNeighbours();
    }
    return true;
}

/// Takes the shortest way out that is not downward, and if it can, one that does not end in another wall.
void Walker::BreakOutOf(const Convex& wall)
{
    const Vec3 slope = wall.axes * Normalized(Vec3{0, wall.halfSize.z, -wall.halfSize.y});
    const Vec3 top = wall.kind == Convex::Kind::Ramp && !IsZero(slope) ? slope : Axis::up;
    Vec3 best = capsule.center;
    std::pair bestCost{true, CollisionWorld::farthest};
    for (const Vec3& way :
         {top, wall.axes[0], -wall.axes[0], wall.axes[1], -wall.axes[1], wall.axes[2], -wall.axes[2]}) {
        const float depth = wall.Reach(way) + capsule.Reach(way) - glm::dot(capsule.center - wall.center, way) + skin;
        const Vec3 outside = capsule.center + way * depth;
        const std::pair cost{!IsClearAt(outside), depth};
        if (way.y > -groundReach && cost < bestCost) {
            best = outside;
            bestCost = cost;
        }
    }
    capsule.center = best;
}

bool Walker::IsClearAt(const Vec3& center) const
{
    Convex there = capsule;
    there.center = center;
    bool clear = true;
    CollisionWorld::Get().SearchWithin(CollisionWorld::wallLayers, there.Bounds(), [&](const Body& body) {
        if (!body.collider->isTrigger && body.collider->object != controller.object)
            clear = clear && MeasureGap(there, body.shape).distance >= -caughtDepth;
    });
    return clear;
}

/// This is walked like any other move, so no crowd can press it through a wall.
Vec3 Walker::WayOutOfCrowd() const
{
    Vec3 way;
    for (const Body* body : neighbours) {
        const Gap gap = IsWall(*body) ? Gap{} : MeasureGap(capsule, body->shape);
        if (gap.distance > -skin)
            continue;
        Vec3 away = Normalized(Level(IsZero(gap.normal) ? capsule.center - body->shape.center : gap.normal));
        if (IsZero(away)) {
            // Those that stand on the very same spot each take a heading of their own.
            const auto heading = static_cast<float>(controller.Serial() % 360);
            away = {std::sin(heading), 0, std::cos(heading)};
        }
        way += away * (skin - gap.distance);
    }
    return Normalized(way) * std::min(glm::length(way), longestShove);
}

void Walker::Stride(const Vec3& offset)
{
    const Vec3 start = capsule.center;
    const bool metStep = Slide(offset);
    if (metStep) {
        const Vec3 slid = std::exchange(capsule.center, start);
        const auto ground = groundHeight;
        if (StepUp(offset) && glm::dot(capsule.center - slid, offset) > 0)
            return;
        capsule.center = slid;
        groundHeight = ground;
    }
    Land(groundHeight ? controller.stepOffset + glm::length(offset) * steepestDescent : groundReach);
}

/// Goes up slopes and along walls. True when something in the way was low enough to be a step.
bool Walker::Slide(const Vec3& offset)
{
    bool metStep = false;
    Vec3 left = offset;
    Vec3 lastWall;
    Vec3 wallSlidAlong; // Of a wall, not of a character, that this stride has just slid along.
    for (int i = 0; i < maxSlides && !IsZero(left); ++i) {
        const auto contact = Travel(left, Obstacles::WallsAndCharacters);
        if (!contact)
            break;

        left = Level(left) * (1 - contact->distance / glm::length(left));
        const Vec3& normal = contact->normal;
        const bool isLow = groundHeight && contact->point.y <= *groundHeight + controller.stepOffset + skin;
        if (IsWall(*contact->body) && normal.y >= leastUpright) {
            left.y = std::max(-glm::dot(left, normal) / normal.y, 0.0f);
            continue;
        }

        metStep = metStep || (IsWall(*contact->body) && isLow);
        const Vec3 wall = Normalized(Level(normal));
        const auto round = WayRound(left, offset, wall, *contact->body, wallSlidAlong);
        left = round.value_or(Along(left, wall));
        const bool turnsBack = !round && glm::dot(left, offset) <= 0;
        if (turnsBack || glm::dot(left, lastWall) < -skin * glm::length(left))
            break;
        lastWall = wall;
        wallSlidAlong = IsWall(*contact->body) ? wall : Vec3{};
    }
    return metStep;
}

/// Where the wall met is a round post at the end of another wall, the way round it. The post's flank faces the way
/// nearly head on, and the bare slide along it would leave a quarter of the pace or less for the frames that it takes
/// to come round. So the walker goes round at the pace at which it slides along the other wall, as round the rounded
/// end of a single wall, even where that leads a little against the way that it was asked to go, but no more. The
/// other wall is the one that this stride has just slid along, or else one that the way presses into just beyond,
/// which the post juts out of. Held against that wall, a walker meets the post and is pushed off the wall by a hair,
/// and each slide round the post takes it a little farther off, so the wall is looked for as far as the walker is
/// wide, however short its step. Where the walker presses into a corner inside the room, at a post between two walls
/// or where a flat wall meets another, it stands there: taken round, it would slide out of the corner along one wall
/// and back into it along the other by turns.
std::optional<Vec3> Walker::WayRound(const Vec3& way, const Vec3& asked, const Vec3& wall, const Body& body,
                                     const Vec3& wallSlidAlong) const
{
    if (body.shape.kind != Convex::Kind::Round)
        return std::nullopt;
    const Vec3 slid = Along(way, wall);
    Vec3 other = IsWall(body) ? wallSlidAlong : Vec3{};
    if (IsZero(other) && glm::length(slid) < mostlyBlocked * glm::length(way)) {
        const auto beyond = FirstContact(Normalized(way) * std::max(glm::length(way), capsule.radius),
                                         Obstacles::WallsAndCharacters, &body);
        if (beyond && beyond->normal.y < leastUpright)
            other = Normalized(Level(beyond->normal));
    }
    if (IsZero(other))
        return std::nullopt;
    const Vec3 alongOther = Along(way, other);
    const Vec3 around = Normalized(Along(alongOther, wall)) * glm::length(alongOther);
    const bool leadsOn = glm::dot(around, other) >= 0 &&
                         glm::dot(around, asked) >= leastAhead * glm::length(around) * glm::length(asked);
    if (glm::length(around) <= glm::length(slid) || !leadsOn)
        return std::nullopt;
    return around;
}

/// Up, across and down again. False when that ends on nothing to stand on, or higher than a step.
bool Walker::StepUp(const Vec3& offset)
{
    const float from = *groundHeight;
    Travel(Axis::up * controller.stepOffset, Obstacles::Walls);
    Slide(offset);
    Land(controller.stepOffset + groundReach);
    return groundHeight && *groundHeight <= from + controller.stepOffset + skin;
}

void Walker::MoveVertically(float rise)
{
    const float startHeight = capsule.center.y;
    groundHeight.reset();
    Vec3 left = Axis::up * rise;
    std::optional<Contact> contact;
    for (int i = 0; i < maxSlides && !IsZero(left); ++i) {
        contact = Travel(left, Obstacles::Walls);
        if (!contact || rise > 0 || CanStandOn(*contact))
            break;
        left *= 1 - contact->distance / glm::length(left);
        left -= contact->normal * glm::dot(left, contact->normal);
    }
    if (rise > 0)
        return;

    // Wedged between two slopes it must count as standing, or it could never walk out.
    Land(groundReach);
    constexpr float stalled = 0.01f;
    if (!groundHeight && contact && startHeight - capsule.center.y < -rise * stalled)
        groundHeight = contact->point.y;
}

/// Comes down on ground that lies within that depth, or else stays where it is, in the air.
void Walker::Land(float depth)
{
    float drop = depth;
    std::optional<Contact> ground;
    for (const Body* body : neighbours) {
        const auto contact = IsWall(*body) ? SweepAgainst(*body, -Axis::up, depth) : std::nullopt;
        if (!contact)
            continue;
        drop = std::min(drop, contact->distance);
        if ((!ground || contact->distance < ground->distance) && CanStandOn(*contact))
            ground = contact;
    }

    // At the foot of a steep slope the slope is met first, but the floor is right behind it.
    groundHeight.reset();
    if (ground && ground->distance <= drop + groundReach) {
        capsule.center.y -= drop;
        groundHeight = ground->point.y;
    }
}

bool Walker::CanStandOn(const Contact& contact) const
{
    if (contact.normal.y >= leastUpright)
        return true;

    // The round foot meets the edge of a step at a slant. What counts then is the surface just behind the edge.
    constexpr float inset = 0.02f;
    if (capsule.radius * (1 - contact.normal.y) > controller.stepOffset + skin)
        return false;
    const Vec3 above = contact.point - Normalized(Level(contact.normal)) * inset + Axis::up * groundReach;
    const auto tread =
        Sweep(Convex::Sphere(above, 0), -Axis::up, 2 * groundReach, contact.body->shape, StartingInside::Passes);
    return tread && tread->normal.y >= leastUpright;
}
