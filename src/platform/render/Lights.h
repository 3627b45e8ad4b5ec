#pragma once

#include "platform/animation/Tintable.h"
#include "platform/scene/Object.h"

/// The light and air of a place. Of those that are running, the highest priority counts, and then the newest.
class Atmosphere final : public Component {
public:
    int priority = 0;

    Color sun{0.75f, 0.7f, 0.62f, 1};
    Vec3 sunDirection{0.55f, -0.75f, 0.35f}; ///< The way its light travels.
    Color sky{0.5f, 0.5f, 0.6f, 1};          ///< Falls on what faces up.
    Color ground{0.25f, 0.22f, 0.27f, 1};    ///< Falls on what faces down.
    Color rim{0.4f, 0.42f, 0.5f, 1};         ///< Catches the edges of figures.

    Color fog{0.05f, 0.04f, 0.07f, 1}; ///< Also the background.
    Vec2 fogHeight{-0.5f, -9};         ///< The height at which the fog begins, and that at which it hides all.
    float vignette = 0.45f;            ///< How much fog lies over the scenery in the corners of the view.

    DATA_FIELDS(priority, sun, sunDirection, sky, ground, rim, fog, fogHeight, vignette)
};

/// Lights the surfaces around its object.
class PointLight final : public Component, public Tintable {
public:
    Color color = opaqueWhite;
    float intensity = 1.5f;
    float range = 8;
    float flicker = 0; ///< The share of its strength that comes and goes.

    DATA_FIELDS(color, intensity, range, flicker)

    Color& Tint() override { return color; }
};

/// A soft halo that always faces the camera.
class Glow final : public Component, public Tintable {
public:
    Color color = opaqueWhite;
    float size = 2; ///< Its diameter, which grows with the object's scale.
    float flicker = 0;

    DATA_FIELDS(color, size, flicker)

    Color& Tint() override { return color; }
};

/// A soft dark patch on the floor, under whatever stands there.
class BlobShadow final : public Component {
public:
    float size = 2; ///< Its diameter, which grows with the object's scale.
    float opacity = 0.55f;
    float drop = 0; ///< How far below the object the floor is.

    DATA_FIELDS(size, opacity, drop)
};
