#pragma once

#include "platform/scene/Object.h"

class Slider;

/// The settings panel, which slides in from the left.
class SettingsHud final : public Component {
public:
    Ref<Object> bg;
    Ref<Object> panel1;
    Ref<Object> abortBtn;
    Ref<Object> toTitleBtn;
    Ref<Object> titleImg;
    Ref<Object> panel1Point; ///< Where the open panel stands.
    Ref<Slider> sliderMusic;
    Ref<Slider> sliderSound;

    DATA_FIELDS(bg, panel1, abortBtn, toTitleBtn, titleImg, panel1Point, sliderMusic, sliderSound)

    bool active = false;

    // The sliders change the volume only while the panel is open.
    void SetVolumeSound(float sliderValue);
    void SetVolumeMusic(float sliderValue);

    void SetSliderValues();
    void SetAbortButton(bool shown) { abortBtn->SetActive(shown); }
    void SetToTitleButton(bool shown) { toTitleBtn->SetActive(shown); }
    void SetTitleImg(bool shown) { titleImg->SetActive(shown); }

private:
    void OnFrame() override;
};
