#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

class CloudManager;
class Image;
class Text;

/// Runs the title scene: the artwork rises and fades in to the music of the object's audio source, the buttons appear,
/// and Start leads through a white splash to the base.
class TitleScreen final : public Component {
public:
    std::vector<Ref<Image>> titleImage; ///< The first is the one that rises.
    std::vector<Ref<Object>> btns;
    Ref<Text> version;
    Ref<Image> splash;
    AudioClip startSound;
    AudioClip clickSound;
    Ref<Object> creditsPanel;
    Ref<Object> languagePanel;

    DATA_FIELDS(titleImage, btns, version, splash, startSound, clickSound, creditsPanel, languagePanel)

    bool active = false;       ///< The intro runs.
    float splashSequence = -1; ///< The splash runs while this is above 0.
    float activationTimer = 0;

    void StartPressed();
    void TurnOnCredits(bool turnOn);
    void TurnOnLanguage(bool turnOn);
    void SetLanguage(int index);

private:
    void OnStart() override;
    void OnFrame() override;

    void Activate();
    void AdvanceIntro();
    void AdvanceSplash();
    void ShowButtons(bool shown);
    void PlaySound(const AudioClip& clip);

    float titleTimer = 0;
    Vec3 titleImgPos; ///< Where the rising image comes to rest.
    Ref<CloudManager> cloudManager;
};
