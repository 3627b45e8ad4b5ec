#pragma once

#include "platform/math/Math.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <limits>
#include <vector>

class ShapeModel;

using PackedColor = glm::u8vec4;

inline Vec4 ToVector(const Color& color)
{
    return {color.r, color.g, color.b, color.a};
}

inline PackedColor Pack(const Vec4& color)
{
    return PackedColor{glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f};
}

/// A box along the axes, which starts empty.
struct Extent {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    static Extent Around(const Vec3& middle, const Vec3& reach) { return {middle - reach, middle + reach}; }

    void Include(const Vec3& point)
    {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }

    /// The box that holds this one once it is moved by the matrix.
    Extent Moved(const Mat4& matrix) const;
};

/// A model baked into coloured faces, in chunks that are culled and lit one by one.
struct Geometry {
    static constexpr int noBone = -1;

    struct Corner {
        Vec3 position;
        PackedColor color;
    };

    struct Face {
        Vec3 normal;
        std::uint8_t cornerCount; ///< Its corners follow those of the face before it.
        std::uint8_t emissive;
        bool twoSided;
    };

    struct Chunk {
        int bone = noBone; ///< Among the model's bone names.
        bool seeThrough = false;
        Extent bounds;
        std::vector<Face> faces;
        std::vector<Corner> corners;
    };

    Extent bounds;
    std::vector<Chunk> chunks;
};

/// The same shapes always give the same geometry.
Geometry Bake(const ShapeModel& model);
