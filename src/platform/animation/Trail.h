#pragma once

#include "platform/scene/Object.h"

#include <span>

/// One cross-section of a trail as it is to be drawn, in the world.
struct TrailView {
    Vec3 position;
    Color color;
    float width = 0;
};

/// Leaves a ribbon along the path of its object, which narrows and fades toward its tail.
class Trail final : public Component {
public:
    float life = 0.3f; ///< Seconds that a point of the path stays.
    float width = 0.3f;
    float spacing = 0.2f;      ///< The least distance between two points.
    std::vector<Color> colors; ///< Spread evenly from head to tail. A single one fades out.
    bool additive = true;

    DATA_FIELDS(life, width, spacing, colors, additive)

    /// Those that are running, in the order of their creation.
    static std::span<Trail* const> Running();

    size_t Count() const { return points.size(); }

    /// The points run from the tail to the head.
    TrailView View(size_t index) const;

    void Advance(float seconds);

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Point> points;
};
