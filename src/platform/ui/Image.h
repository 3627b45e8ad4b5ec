#pragma once

#include "platform/animation/Tintable.h"
#include "platform/scene/Object.h"
#include "platform/ui/Sprite.h"

/// How an image is shaded. Every image has a copy of its own.
class Material {
public:
    float saturation = 1;

    DATA_FIELDS(saturation)

    /// The one property is "_Saturation": 1 for colour, 0 for grey.
    void SetFloat(std::string_view property, float value)
    {
        if (property == saturationProperty)
            saturation = value;
    }

    float GetFloat(std::string_view property) const { return property == saturationProperty ? saturation : 0; }

private:
    static constexpr std::string_view saturationProperty = "_Saturation";
};

/// What happens to a sprite whose shape is not that of its rectangle.
enum class ImageFit { Stretch, Contain, Cover };

constexpr std::string_view EnumNames(ImageFit)
{
    return "stretch, contain, cover";
}

/// Fills its rectangle with a tinted sprite, or with the plain colour.
class Image final : public Component, public Tintable {
public:
    Sprite sprite;
    Color color = opaqueWhite;
    Material material;
    ImageFit fit = ImageFit::Stretch;
    bool additive = false;

    DATA_FIELDS(sprite, color, material, fit, additive)

    Color& Tint() override { return color; }
};
