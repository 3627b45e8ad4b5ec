/*
 * Slides the panel between its open and closed places and passes slider changes to the game data.
 * `active` steers both: it picks the target of the slide and lets volume changes through.
 */
#include "interface/SettingsHud.h"

#include "core/GameData.h"
#include "core/GameSystem.h"
#include "platform/scene/Time.h"
#include "platform/ui/Slider.h"

namespace {

constexpr Vec3 closedOffset{-700, 0, 0};
constexpr float slideInRate = 16;
constexpr float slideOutRate = 8;

} // namespace

void SettingsHud::SetVolumeSound(float sliderValue)
{
    if (active)
        GameSystem::Instance()->GetData()->SetVolumeSound(sliderValue);
}

void SettingsHud::SetVolumeMusic(float sliderValue)
{
    if (active)
        GameSystem::Instance()->GetData()->SetVolumeMusic(sliderValue);
}

void SettingsHud::SetSliderValues()
{
    const Vec2 volumes = GameSystem::Instance()->GetData()->GetVolumeSettings();
    // The pair holds music in x and sound in y.
    sliderMusic->SetValue(volumes.x);
    sliderSound->SetValue(volumes.y);
}

void SettingsHud::OnFrame()
{
    bg->SetActive(active);
    const Vec3 target = panel1Point->Position() + (active ? Vec3{} : closedOffset);
    // With a frame of 0.01 seconds, opening covers 0.16 of the remaining way and closing 0.08.
    panel1->SetPosition(Lerp(panel1->Position(), target, (active ? slideInRate : slideOutRate) * Time::Delta()));
}
