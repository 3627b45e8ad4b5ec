#pragma once

#include "platform/render/Geometry.h"

#include <array>

/// All that is seen of the world in one frame, as triangles in view space whose colours are final. Without a graphics
/// card the cost of a frame lies in the triangles and draw calls that reach GL, and this way few of either do.
struct WorldBatch {
    /// In the order of drawing. Shadows come before the figures, so they never darken the feet that stand in them.
    /// A silhouette is drawn only where its figure is hidden, and only once on each pixel. Those that show through
    /// scenery alone come before any figure, which then covers them. Those that show through figures too come after
    /// them, and after their own figures, which would otherwise hide parts of themselves. The light of an effect that
    /// belongs to such a figure, such as the glint of a wind-up, comes only where it is hidden, and fainter. The
    /// outline of a figure that shows through all comes last, over every light and every figure, but only around it:
    /// the light inside, such as a foe's glint over the hero, still shows.
    enum Pass {
        Scenery,
        Shadows,
        BehindScenery,
        Figures,
        Foremost,
        BehindAll,
        Blended,
        LightBehind,
        Outline,
        PassCount
    };

    static constexpr bool IsSolid(Pass pass) { return pass == Scenery || pass == Figures || pass == Foremost; }
    static constexpr bool IsHidden(Pass pass)
    {
        return pass == BehindScenery || pass == BehindAll || pass == LightBehind;
    }

    struct Vertex {
        Vec3 position;
        PackedColor color; ///< Multiplied by its opacity. With an opacity of 0 it adds light.
    };

    std::vector<Vertex> vertices;
    std::array<std::vector<std::uint32_t>, PassCount> indices;

    void Clear();

    /// Makes a convex face of the last vertices.
    void CloseFace(Pass pass, std::uint32_t cornerCount)
    {
        const auto first = static_cast<std::uint32_t>(vertices.size()) - cornerCount;
        for (std::uint32_t i = 2; i < cornerCount; ++i)
            AddTriangle(pass, first, first + i - 1, first + i);
    }

    void AddTriangle(Pass pass, std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        indices[pass].push_back(a);
        indices[pass].push_back(b);
        indices[pass].push_back(c);
    }

    static constexpr float lightBehindShare = 0.5f; ///< The strength of hidden light.
    static constexpr float hiddenLead =
        0.4f; ///< How far a thing must be behind what hides it to show there, so that no foot in the floor does.

    /// Adds the blended triangles from that index on, which use only the vertices from that one on, to `LightBehind`.
    void RepeatBehind(size_t firstVertex, size_t firstIndex);

    /// The blended triangles that were added since the last call are sorted as one, by this depth.
    void CloseLayer(float depth);

    /// Puts the blended triangles in order from back to front.
    void SortLayers();

    size_t TriangleCount() const;

private:
    struct Layer {
        float depth;
        size_t begin;
        size_t end;
    };

    std::vector<Layer> layers;
    std::vector<std::uint32_t> unsorted;
};

/// The vertex colour of something that is laid over the picture, or added to it.
inline PackedColor BlendColor(const Vec4& color, bool additive)
{
    return Pack({Vec3{color} * color.a, additive ? 0 : color.a});
}
