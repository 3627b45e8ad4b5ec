#pragma once

#include "platform/scene/Object.h"

/// Places the canvases that stand in the world across the screen, at the end of each frame: once the world has moved,
/// been animated and been laid out, just before it is drawn. What goes where is for the one deriving to say.
class WorldLayout : public Component {
public:
    virtual void ArrangeWorld() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
