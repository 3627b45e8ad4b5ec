#pragma once

#include "platform/scene/Object.h"

/// Lets sliders outside the settings panel set the volumes, whenever they move.
class GameSettings final : public Component {
public:
    void SetVolumeSound(float sliderValue);
    void SetVolumeMusic(float sliderValue);
};
