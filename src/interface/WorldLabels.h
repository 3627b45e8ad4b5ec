#pragma once

#include "platform/ui/Box.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WorldLayout.h"

#include <optional>

class Camera;
class Character;

/// Keeps what floats over the world legible: the bars and names over the foes, the numbers, the signs at the exits.
/// Each frame it moves those across the screen, as little as it can, so that none lies under the HUD's panels or
/// over another one, and no foe's lies over the hero. A character's label stays within reach of that character, so
/// that a player sees whose it is, stays wholly on the screen, and a name stays over its bars. Those placed first keep
/// their places: the bars, then the names, then the numbers, and of each those drawn in the last frame before the
/// others. A label holds still while its place stays free, and one that has to move settles near where it stood; one
/// that has to move a third time in a moment comes in faint at its new place rather than jump. One that finds no free
/// place within reach, or would move once more soon after, is left out for a while rather than printed over another,
/// over the hero or far from its owner, or sent after what sweeps across the crowd.
class WorldLabels final : public WorldLayout {
public:
    std::vector<Ref<Object>> panels; ///< What must stay in the open: each piece of them that is drawn counts alone.
    float margin = 6;                ///< Canvas units kept free around each panel and each label.
    float lineGap = 3;               ///< Canvas units kept free between a label and the next one above or below it.
    /// How far the middle of a character's label may lie from the character's figure, or from its own place, in canvas
    /// units: near enough to tell whose it is.
    float reach = 24;
    float ringRadius = 1.15f;  ///< Of the ring at the hero's feet, in world units; foes' labels keep clear of it too.
    float legibleScale = 0.8f; ///< The fewest pixels to a canvas unit at which characters' labels are drawn.
    float leftOutTime = 0.5f;  ///< Seconds for which a drawn label that lost its place stays out before it looks again.
    float settleTime = 0.75f;  ///< Seconds for which a label's own place stays free before it goes back there.

    DATA_FIELDS(panels, margin, lineGap, reach, ringRadius, legibleScale, leftOutTime, settleTime)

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
    /// Whether a canvas in the world is a character's bars, the `main` of its view.
    static bool IsBars(const Canvas& label);
    /// Whether a canvas in the world is the sign at a way out.
    static bool IsSign(const Canvas& label);
    /// Where the hero's figure and its ring are seen, in canvas units; empty when there is no hero.
    Box HeroOnScreen(const Camera& camera) const;
    /// Where the middle of a character's label may lie, in canvas units: everywhere for one that belongs to nobody.
    Box ReachOf(const Canvas& label, const Camera& camera) const;

    void ArrangeWorld() override;

private:
    /// What of the panels keeps labels out, with the margin: `all` for the labels of characters and of no one, and
    /// `forSigns` for the signs of the ways out, for which the panels that give way fade rather than push them aside.
    struct Walls {
        std::vector<Box> all, forSigns;
    };
    Walls PanelBoxes() const;
    struct Label;
    struct Frame;
    /// The canvases in the world, measured, in the order in which they are placed.
    std::vector<Label> Gather(const Frame& frame) const;
    /// Where the hero is seen, and how it moves across the screen; nowhere unless it is `asked` for.
    void FollowHero(Frame& frame, bool asked);
    /// Places a label, or leaves it out.
    void Arrange(const Label& label, Frame& frame);
    /// `figure` is where the owner's body is seen.
    Box ReachOf(const Box& natural, const std::optional<Vec2>& following, const Box& figure) const;
    /// Where a label may go in this frame.
    struct Room {
        Box natural; ///< Where it is seen, unmoved.
        Box whole;   ///< With the labels inside it, which have to stay on the screen with it.
        std::span<const Box> walls, labels;
        Box reachable;
        Box screen; ///< What it has to stay within.
    };
    /// The labels placed so far but for the one that `outer` holds.
    std::span<const Box> AllBut(std::span<const Box> taken, std::span<const std::pair<const Canvas*, size_t>> placed,
                                const Canvas& outer);
    /// Whether the label is free at `place`: on the screen, within reach, and over no wall or other label.
    static bool Fits(const Room& room, const Vec2& place);
    struct Place {
        Vec2 shift;
        bool free; ///< Else it is the place that covers the least of other labels, under no panel.
    };
    /// Looks for the free place nearest to where the label belongs and to where it was, but for those that it `left`
    /// a moment ago, which were shifts from the screen's middle as the place is from `start`.
    Place FindPlace(const Room& room, const Vec2& previous, std::span<const Canvas::Placing::Left> left,
                    const Vec2& start);
    /// Where a label that was drawn stays, as a shift from `start`, if it may hold still or go home.
    std::optional<Vec2> Kept(const Label& label, const Room& room, const Vec2& start, float step) const;
    /// Where a label goes that has to move or has yet to be drawn, out of the hero's way (`heroWay`) if it can; none
    /// when it is left out.
    std::optional<Vec2> Found(const Label& label, const Room& room, const Vec2& start, bool wasShown,
                              const Vec2& heroWay);
    /// Puts a label at `place` from `start` and keeps that place from the labels placed after it.
    void Take(const Label& label, const Vec2& start, const Vec2& place, bool wasShown, Frame& frame) const;

    using Try = std::pair<float, Vec2>; ///< A shift to try, after those that cost less.
    /// What a search for a place works with, kept so that the next one need not allocate it again.
    struct Search {
        std::vector<Try> tries; ///< A heap, the cheapest on top.
        std::vector<std::pair<int, int>> tried;
        std::vector<Vec2> clearOfWalls;
        std::vector<Box> walls, labels; ///< Those that could be in the way.
        std::vector<Box> others;        ///< Those placed, but for a name's own bars.
        std::vector<Box> ahead;         ///< The walls, with the hero's stretched over its way.
    };
    Search search;
    /// Where the hero goes across a label in a moment, in canvas units, from how far it went across it in this frame of
    /// `step` seconds and in the one before; none when it does not keep going one way.
    static Vec2 HeroWay(const Vec2& across, const Vec2& acrossBefore, float step);
    /// Where the middle of the hero's figure was seen in the last frame, in canvas units, to tell how it moves.
    std::optional<Vec2> heroSeen;
};
