#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Box.h"

#include <array>

class DataReader;
struct DataNode;

enum class CanvasSpace { Screen, Behind, World };

constexpr std::string_view EnumNames(CanvasSpace)
{
    return "screen, behind, world";
}

/// The root of a tree of widgets. Unless it stands in the world it fills the screen, with its middle at the world's
/// origin, whatever it hangs under.
class Canvas final : public Component {
public:
    static constexpr Vec2 smallestSize{1280, 720};

    CanvasSpace space = CanvasSpace::Screen;
    int order = 0; ///< A higher one lies on top.

    DATA_FIELDS(space, order)

    /// Refuses a canvas in the world that would be larger than any screen.
    void ReadData(const DataNode& node, DataReader& reader);

    /// Moves a canvas in the world across the screen by this much, in canvas units, after it has been projected. What
    /// floats over the world sets it to keep clear of the screen's panels and of each other.
    Vec2 shift{0};
    /// Draws a canvas in the world this much larger about the point where its object is seen, as on a small screen.
    float magnify = 1;
    bool crowdedOut = false; ///< Left undrawn, as it had no place on the screen where it could be read.
    /// The share of its own opacity at which a canvas in the world is drawn: less while it comes in at a new place.
    float opacity = 1;
    /// What the layout of the world keeps of a canvas in it from one frame to the next, so that it holds still.
    struct Placing {
        Vec2 place{0};      ///< Where it last settled, from where it starts.
        float leftOut = 0;  ///< Seconds for which it stays out, having found no place.
        float homeFree = 0; ///< Seconds for which its own place has stood free while it stood elsewhere.
        /// A place where it was drawn and that it left, with its shift, and the seconds since.
        struct Left {
            Vec2 place{0};
            float ago = std::numeric_limits<float>::infinity();
        };
        /// The latest first. A label squeezed in a crowd on the move, or a number that floats up against another,
        /// may slide a little in each frame, and has to remember where it stood over a good part of a second.
        std::array<Left, 40> left;
        Vec2 seen{0}; ///< Where its middle was drawn, in canvas units.
        /// Seconds since each of the last moves that the eye follows, the latest first.
        std::array<float, 2> jumped{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
        bool shown = false; ///< It was drawn in the last frame.
        Vec2 heroAcross{0}; ///< How far the hero went across a foe's bars in the last frame, in canvas units.
        /// Seconds since it last came in faint at a place to which it had to jump once too often.
        float fadedIn = std::numeric_limits<float>::infinity();
    };
    Placing placing;

    static float PixelsPerUnit();
    static Box ScreenBounds(); ///< In canvas units.
    static Vec2 ToScreen(const Vec2& canvasPoint);
    static Vec2 FromScreen(const Vec2& screenPoint);

    /// The nearest canvas on or above an object, or none.
    static Ref<Canvas> Of(const Object& widget);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
