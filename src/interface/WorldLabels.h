#pragma once

#include "platform/ui/Box.h"
#include "platform/ui/WorldLayout.h"

#include <optional>

class Camera;
class Canvas;
class Character;

/// Keeps what floats over the world legible: the bars and names over the foes, the numbers, the signs at the exits.
/// Each frame it moves those across the screen, as little as it can, so that none lies under the HUD's panels or
/// over another one, and no foe's lies over the hero. A character's label stays within reach of that character, so
/// that a player sees whose it is, and a name stays over its bars. Those placed first keep their places: the bars, then
/// the names, then the numbers, and the older before the newer. A character's label that finds no free place within
/// reach is left out for that frame rather than printed over another, over the hero or far from its owner.
class WorldLabels final : public WorldLayout {
public:
    std::vector<Ref<Object>> panels; ///< What must stay in the open: each piece of them that is drawn counts alone.
    float margin = 6;                ///< Canvas units kept free around each panel and each label.
    float easeRate = 18;             ///< How fast a label glides to a new place, as a share of the way per second.
    /// How far the middle of a character's label may lie from the character's figure, or from its own place, in canvas
    /// units: near enough to tell whose it is.
    float reach = 24;
    float ringRadius = 1.15f;  ///< Of the ring at the hero's feet, in world units; foes' labels keep clear of it too.
    float legibleScale = 0.8f; ///< The fewest pixels to a canvas unit at which characters' labels are drawn.

    DATA_FIELDS(panels, margin, easeRate, reach, ringRadius, legibleScale)

    /// Takes a point of the world to where the screen shows it, in canvas units.
    static Mat4 WorldToCanvas(const Camera& camera);
    /// Where a canvas in the world is drawn, in canvas units, with its shift; empty when nothing of it is drawn, or it
    /// is crowded out.
    static Box OnScreen(const Canvas& canvas, const Camera& camera);
    /// The same, through the matrix that takes the world to the canvas, for one that asks it of several in a frame.
    static Box OnScreen(const Canvas& canvas, const Mat4& worldToCanvas);
    /// Where each image and text that a panel on the screen draws lies, in canvas units, however faded the panel is.
    static std::vector<Box> PiecesOf(const Object& panel);
    /// The character whose bars, name or number a canvas in the world shows, if any.
    static Ref<Character> OwnerOf(const Canvas& label);
    /// Where the hero's figure and its ring are seen, in canvas units; empty when there is no hero.
    Box HeroOnScreen(const Camera& camera) const;
    /// Where the middle of a character's label may lie, in canvas units: everywhere for one that belongs to nobody.
    Box ReachOf(const Canvas& label, const Camera& camera) const;

    void ArrangeWorld() override;

private:
    std::vector<Box> PanelBoxes() const;
    /// `figure` is where the owner's body is seen.
    Box ReachOf(const Box& natural, const std::optional<Vec2>& following, const Box& figure) const;
    struct Place {
        Vec2 shift;
        bool free; ///< Else it is the place that covers the least of other labels, under no panel.
    };
    Place FindPlace(const Box& natural, const Vec2& previous, std::span<const Box> walls, std::span<const Box> labels,
                    const Box& reachable);

    using Try = std::pair<float, Vec2>; ///< A shift to try, after those that cost less.
    /// What a search for a place works with, kept so that the next one need not allocate it again.
    struct Search {
        std::vector<Try> tries; ///< A heap, the cheapest on top.
        std::vector<std::pair<int, int>> tried;
        std::vector<Vec2> clearOfWalls;
        std::vector<Box> walls, labels; ///< Those that could be in the way.
    };
    Search search;
};
