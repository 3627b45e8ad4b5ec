#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Sprite.h"

/// How an image is shaded. Every image has a copy of its own.
class Material {
public:
    /// The one property is "_Saturation": 1 for colour, 0 for grey.
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
};

/// Fills its rectangle with a tinted sprite, or with the plain colour.
class Image final : public Component {
public:
    Sprite sprite;
    Color color = opaqueWhite;
    Material material;
};
