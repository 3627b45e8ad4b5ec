#pragma once

#include "platform/animation/Tintable.h"
#include "platform/render/ShapeModel.h"
#include "platform/scene/Object.h"

/// Shapes that move with their object. Whatever has an opacity below 1 is blended with what lies behind it.
class Mesh final : public Component, public Tintable {
public:
    ShapeModel shapes;
    Color tint = opaqueWhite;
    float opacity = 1;
    float rim = 0;         ///< How much its edges catch the atmosphere's rim light.
    bool additive = false; ///< It is light: unlit itself, and added to the picture.
    float depthBias = 0;   ///< Counts as this much nearer to the camera, so that a marker stays above a rough floor.
    bool unturned = false; ///< It takes its object's place and size, but not its rotation.

    DATA_FIELDS(shapes, tint, opacity, rim, additive, depthBias, unturned)

    Color& Tint() override { return tint; }
};
