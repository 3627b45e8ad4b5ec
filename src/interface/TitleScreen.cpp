/*
 * Drives the title scene by timers that OnFrame advances. OnStart lowers the artwork, hides the
 * buttons and loads the settings; a short delay later Activate reads them and sets `active`,
 * without which neither the intro nor the splash moves on. On a first run it gets there through
 * SetLanguage, which also saves the defaults. StartPressed sets splashSequence going, and
 * AdvanceSplash leaves the scene once that has run its length.
 */
#include "interface/TitleScreen.h"

#include "cloud/CloudManager.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "platform/scene/Application.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr Vec3 riseOffset{0, -150, 0};
constexpr float activationDelay = 0.2f;
constexpr float fadeInStart = 0.5f;
constexpr float buttonsStart = 4;
constexpr float splashStart = 0.1f;
constexpr float splashEnd = 2;

} // namespace

void TitleScreen::OnStart()
{
    titleTimer = 0;
    active = false;

    Object& rising = *titleImage.at(0)->object;
    // Read before the move below, as the image has to come back to this place. With no titleImage
    // at all, at() throws.
    titleImgPos = rising.Position();
    rising.MoveBy(riseOffset);
    for (const Ref<Image>& image : titleImage)
        image->color = Color{};
    ShowButtons(false);
    version->text = Application::Get().version;

    GameSystem::Instance()->LoadTitleScreen();
    cloudManager = object->Get<CloudManager>();
    GameSystem::Instance()->GetData()->LoadGameSettings();
    activationTimer = activationDelay;
}

void TitleScreen::OnFrame()
{
    if (CountDown(activationTimer))
        Activate();
    if (!active)
        return;

    AdvanceIntro();
    if (splashSequence > 0)
        AdvanceSplash();
}

void TitleScreen::StartPressed()
{
    GameSystem::Instance()->RequestRewardedAd();
    PlaySound(startSound);
    splashSequence = splashStart;
    ShowButtons(false);
}

void TitleScreen::TurnOnCredits(bool turnOn)
{
    PlaySound(clickSound);
    creditsPanel->SetActive(turnOn);
}

void TitleScreen::TurnOnLanguage(bool turnOn)
{
    PlaySound(clickSound);
    languagePanel->SetActive(turnOn);
}

void TitleScreen::SetLanguage(int index)
{
    PlaySound(clickSound);
    GameData& data = *GameSystem::Instance()->GetData();
    data.setting_language = index;
    data.setting_first_time = 1;
    languagePanel->SetActive(false);
    data.SaveGameSettings();
    active = true;
}

void TitleScreen::Activate()
{
    GameData& data = *GameSystem::Instance()->GetData();
    // SetLanguage writes the 1, so it means that a language has been set before.
    if (data.setting_first_time == 1)
        active = true;
    if (cloudManager)
        cloudManager->StartCloud();
    if (active)
        return;

    // These come before SetLanguage, as that is what saves the settings.
    data.setting_sound = 1;
    data.setting_music = 1;
    SetLanguage(0);
}

void TitleScreen::AdvanceIntro()
{
    titleTimer += Time::Delta();
    Object& rising = *titleImage.front()->object;
    // The rise slows as it nears its end: after 4 seconds about 2% of the 150 units is left.
    rising.SetPosition(Lerp(rising.Position(), titleImgPos, Time::Delta()));

    if (titleTimer >= fadeInStart) {
        for (const Ref<Image>& image : titleImage)
            image->color = Lerp(image->color, opaqueWhite, Time::Delta());
        AudioSource& music = *object->Get<AudioSource>();
        if (!music.IsPlaying())
            music.Play();
    }
    // Without the check on the splash, the buttons that StartPressed hides would be back in the
    // next frame.
    if (titleTimer >= buttonsStart && splashSequence <= 0)
        ShowButtons(true);
}

void TitleScreen::AdvanceSplash()
{
    // Starting from 0.1, the splash is opaque after 0.9 seconds and stays so for about another
    // second, until the value passes 2.
    splash->color = {1, 1, 1, Clamp01(splashSequence)};
    if (splashSequence > splashEnd)
        GameSystem::Instance()->LoadHome();
    splashSequence += Time::Delta();
}

void TitleScreen::ShowButtons(bool shown)
{
    for (const Ref<Object>& button : btns)
        button->SetActive(shown);
}

void TitleScreen::PlaySound(const AudioClip& clip)
{
    object->Get<AudioSource>()->PlayOneShot(clip);
}
