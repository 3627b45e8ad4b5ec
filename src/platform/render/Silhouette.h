#pragma once

#include "platform/scene/Object.h"

/// Lets the figures at and below its object show as a flat shape wherever something else hides them, so that nobody is
/// lost behind a pillar. Only faces that count as a figure's (those of a `SkinnedMesh`, or of a `Mesh` with a rim) get
/// one; the nearest of these above a figure counts.
class Silhouette final : public Component {
public:
    Color color{1, 1, 1, 0.5f}; ///< Laid over what hides the figure.
    bool overFigures = false;   ///< Also shows through other figures, which are drawn before these.
    bool showsLight = false;    ///< The light of its effects, such as a wind-up's glint, shows faintly through scenery.
    /// With `overFigures`, a thin line around the whole figure, drawn over all light. Blasts can wash out a figure and
    /// its silhouette alike, and sparks can match their colour, but a line around them still tells where they stand.
    Color outline{0, 0, 0, 0};

    DATA_FIELDS(color, overFigures, showsLight, outline)
};
