#pragma once

#include <initializer_list>
#include <string_view>

/// Decides what an object's collider meets, and which queries see it.
enum class Layer {
    Default,
    Structure, ///< Walls and floors.
    Ground,    ///< Met only by the pointer's ray.
    HitBox,
    Shot,
    Zone,
    Marker, ///< Met only by queries.
    Character,
    Passing, ///< A character that passes through others, though not through walls.
};

constexpr std::string_view EnumNames(Layer)
{
    return "Default, Structure, Ground, HitBox, Shot, Zone, Marker, Character, Passing";
}

class LayerMask {
public:
    constexpr LayerMask(std::initializer_list<Layer> layers)
    {
        for (const Layer layer : layers)
            bits |= 1 << static_cast<int>(layer);
    }

    static constexpr LayerMask All()
    {
        LayerMask mask{};
        mask.bits = ~0;
        return mask;
    }

    constexpr bool Has(Layer layer) const { return (bits & (1 << static_cast<int>(layer))) != 0; }
    constexpr int Bits() const { return bits; }

private:
    int bits = 0;
};
