#pragma once

#include "platform/physics/Convex.h"

#include <vector>

class CharacterController;
struct Body;

/// Works out one move of a character controller, on a copy of its capsule. Walls stop it in every direction. Other
/// characters stop it only sideways, so that nobody ever stands on a head. Private to this folder.
class Walker {
public:
    std::optional<float> groundHeight; ///< Of the point that it stands on; none in the air.

    /// `range` is the length of the move to come.
    Walker(const CharacterController& controller, float range);

    const Vec3& Center() const { return capsule.center; }

    /// Sets `groundHeight` without moving.
    void FindFooting();

    void Move(const Vec3& offset);

private:
    enum class Obstacles { Walls, WallsAndCharacters };

    struct Contact : Impact {
        const Body* body;
    };

    void GatherNeighbours();
    std::optional<Contact> SweepAgainst(const Body& body, const Vec3& direction, float distance) const;
    std::optional<Contact> FirstContact(const Vec3& offset, Obstacles obstacles, const Body* besides) const;
    std::optional<Contact> Travel(const Vec3& offset, Obstacles obstacles);

    bool LeaveWalls();
    void BreakOutOf(const Convex& wall);
    bool IsClearAt(const Vec3& center) const;
    Vec3 WayOutOfCrowd() const;

    void Stride(const Vec3& offset);
    bool Slide(const Vec3& offset);
    std::optional<Vec3> WayRound(const Vec3& way, const Vec3& asked, const Vec3& wall, const Body& body,
                                 const Vec3& wallSlidAlong) const;
    bool StepUp(const Vec3& offset);
    void MoveVertically(float rise);
    void Land(float depth);
    bool CanStandOn(const Contact& contact) const;

    const CharacterController& controller;
    Convex capsule;
    float range;
    float leastUpright; ///< The least y of a normal that can be stood on.
    std::vector<const Body*> neighbours;
};
