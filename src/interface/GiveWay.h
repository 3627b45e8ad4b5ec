#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Box.h"

class Camera;
class Character;

/// Lets the player see what matters under the HUD's panels: a foe, a danger on its way (a ground marker, a shot, a
/// damage zone) or the sign at a way out. While one of them lies under a panel, the panel fades to faint, and the
/// labels over the world no longer step out from under it, so that a foe keeps its bar and a way out its sign at the
/// doorway. A finger still presses a faint button, as the thumbs know where the buttons are; a mouse clicks through the
/// faint panels of `clickThrough`, at what they show, and presses the others. The panels of `steady` never fade.
class GiveWay final : public Component {
public:
    std::vector<Ref<Object>> panels; ///< Each fades as a whole, for what lies under a piece that it draws.
    /// Those of the panels that the player must read in the thick of a fight, however much lies under them, as the
    /// hero's bars over a pit of lava: they stay fully drawn, and the labels keep out from under them instead.
    std::vector<Ref<Object>> steady;
    /// Those of the panels whose every press has a key too, so that a click at the foe under them loses nothing. A
    /// click on the settings button opens the settings, foe or no foe, as no key does.
    std::vector<Ref<Object>> clickThrough;
    float faint = 0.3f;  ///< The opacity of a panel that gives way.
    float fadeRate = 5;  ///< Opacity per second, down to faint and back.
    float linger = 0.6f; ///< Seconds it stays faint after the last thing has left, so that a foe at its edge does not
                         ///< make it blink.

    DATA_FIELDS(panels, steady, clickThrough, faint, fadeRate, linger)

    /// Whether the widget lies in one of the panels that fade for the sign of a way out under them. Such a panel keeps
    /// no sign out even before it has faded: the sign stands at its doorway from its first frame, seen as the panel
    /// fades, rather than step aside for a frame or two and glide back.
    bool GivesWayToSigns(const Object& widget) const;

private:
    void OnStart() override;
    void OnFrame() override;

    /// Where something that matters is drawn, in canvas units.
    struct Sighting {
        Box box;
        bool sign; ///< A sign gives way to no panel: any of it under one is too much.
    };
    std::vector<Sighting> WhatMatters(const Camera& camera, const Character& hero) const;

    /// For each panel, the seconds that it stays faint, and the pieces that it drew when last measured.
    struct State {
        float lingering = 0;
        std::vector<Box> pieces;
        Box around; ///< Of all the pieces, with the margin of the labels.
        bool shown = false;
        bool steady = false;
        bool clickedThrough = false; ///< With the mouse, while it is faint.
    };
    void Measure(const Object& panel, State& state) const;
    bool Hides(const State& panel, const std::vector<Sighting>& sightings) const;

    std::vector<State> states;
    int frame = 0;
    float margin = 0; ///< That of the labels over the world, which a sign keeps from a panel.
};
