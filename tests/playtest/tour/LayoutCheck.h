#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

class Canvas;

/// A line for each thing on the screen that a player could not read or hit: a text that is missing, cut off, tiny or
/// under another, and a target too small for a finger.
std::vector<std::string> LayoutProblems();

/// Looks over what floats over the world in play, frame after frame, for what a player could not read or follow.
/// Some of it shows only from one frame to the next, as a foe's label that blinks or hops, so it has to see every
/// frame of the play that it looks over.
class WorldWatch {
public:
    struct Findings {
        /// A label that floats under the HUD's panels or over another label, a foe's label over the hero or out of
        /// reach of its foe, two signs at one way out, a sign at a way that is shut, and the hero's bars or the boss's
        /// drawn faint.
        std::vector<std::string> faults;
        /// A foe's label that blinks, hops back and forth, or runs off the screen: what shows only from one frame to
        /// the next.
        std::vector<std::string> unrest;
    };

    /// What is wrong in this frame, the `frame`th of the session.
    Findings Look(long frame);

private:
    /// What one foe's label has done lately.
    struct Track {
        Ref<Canvas> label;
        bool drawn = false;                        ///< When last drawn or left out, which of the two.
        bool decided = false;                      ///< It has been drawn or left out since it first showed.
        std::vector<long> switches;                ///< The frames of the last while in which it came back or went.
        std::vector<std::pair<long, Vec2>> places; ///< Where it was drawn of the last while, off its own place.
        std::vector<long> jumps;                   ///< The frames of the last while in which it jumped to another.
        std::vector<long> fadesIn;                 ///< Those of them in which it came in faint rather than jumped.
        float opacity = 1;                         ///< At which it was last drawn.
        Vec2 seenAt{0};                            ///< The middle of where it was last drawn, on the screen.
        long seen = 0;
    };
    void Follow(Canvas& label, const Mat4& worldToCanvas, long frame, std::vector<std::string>& unrest);

    std::unordered_map<const Canvas*, Track> tracks;
    long lastFrame = -1;
};
