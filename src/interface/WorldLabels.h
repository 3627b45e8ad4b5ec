#pragma once

#include "platform/ui/Box.h"
#include "platform/ui/WorldLayout.h"

class Camera;
class Canvas;

/// Keeps what floats over the world legible: the bars and names over the foes, the numbers, the signs at the exits.
/// Each frame it moves those across the screen, as little as it can, so that none lies under the HUD's panels or
/// over another one. Those placed first keep their places: the bars before the numbers, and the older before the newer.
/// In a crowd so thick that a number finds no free place, it is left out rather than printed over another.
class WorldLabels final : public WorldLayout {
public:
    std::vector<Ref<Object>> panels; ///< What must stay in the open: each piece of them that is drawn counts alone.
    float margin = 6;                ///< Canvas units kept free around each panel and each label.
    float easeRate = 18;             ///< How fast a label glides to a new place, as a share of the way per second.

    DATA_FIELDS(panels, margin, easeRate)

    /// Where a canvas in the world is drawn, in canvas units, with its shift; empty when nothing of it is drawn, or it
    /// is crowded out.
    static Box OnScreen(const Canvas& canvas, const Camera& camera);

    void ArrangeWorld() override;

private:
    std::vector<Box> PanelBoxes() const;
    struct Place {
        Vec2 shift;
        bool free; ///< Else it is the place that covers the least of other labels, under no panel.
    };
    Place FindPlace(const Box& natural, const Vec2& previous, const std::vector<Box>& taken, size_t panelCount) const;
};
