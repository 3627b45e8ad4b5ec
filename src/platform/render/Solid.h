#pragma once

#include "platform/math/Math.h"

#include <vector>

struct ModelShape;

/// The faces of one shape in its own space, before it is coloured, copied and placed.
struct Solid {
    struct Corner {
        Vec3 position;
        float along = 0; ///< From 0 where the shape has its `color` to 1 where it has its `tip`.
        float opacity = 1;
    };

    using Face = std::vector<Corner>; ///< Convex, and wound so that `AreaVector` points outward.

    std::vector<Face> faces;
    bool twoSided = false;
};

/// Light is worked out at corners, so a face must not be much longer than this or a pool of light passes it by.
constexpr float longestLitEdge = 3.2f;

/// Empty for a group.
Solid BuildSolid(const ModelShape& shape);

/// Square to the face, and as long as twice its area.
Vec3 AreaVector(const Solid::Face& face);

Vec3 Middle(const Solid::Face& face);

/// Merges neighbouring corners that lie in one place, as those at the point of a cone do.
void DropRepeatedCorners(Solid::Face& face);
