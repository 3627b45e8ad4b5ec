#pragma once

#include "platform/scene/Object.h"

#include <span>

/// One cross-section of a trail as it is to be drawn, in the world.
struct TrailView {
    Vec3 position;
    Vec3 across; ///< The object's forward axis as it passed here; a blade's ribbon is spread along it.
    Color color;
    float width = 0;
};

/// Leaves a ribbon along the path of its object, which narrows and fades toward its tail.
class Trail final : public Component {
public:
    float life = 0.3f; ///< Seconds that a point of the path stays.
    float width = 0.3f;
    float endWidth = 0;
    float spacing = 0.2f;      ///< The least distance between two points.
    std::vector<Color> colors; ///< Spread evenly from head to tail. A single one fades out.
    bool additive = true;
    bool blade = false; ///< The ribbon is spread along the object's forward axis instead of facing the camera.

    DATA_FIELDS(life, width, endWidth, spacing, colors, additive, blade)

    /// Those that are running, in the order of their creation.
    static std::span<Trail* const> Running();

    size_t Count() const { return points.size(); }

    /// The points run from the tail to the head.
    TrailView View(size_t index) const;

    void Advance(float seconds);

private:
    struct Point {
        Vec3 position;
        Vec3 across;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Point> points;
};
