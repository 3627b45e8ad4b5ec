/*
 * Runs a dialogue from its first line to its end. `SetDialog` resets the state and calls
 * `NextDialog`, which each later press calls again until the lines run out. `EndDialog` then posts
 * requests to the game system and does not hide the panel itself.
 */
#include "interface/DialogHud.h"

#include "core/GameSystem.h"
#include "core/LocalizationManager.h"
#include "interface/ActionHud.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"
#include "world/DialogSet.h"

namespace {

constexpr float lineLockTime = 0.25f;
constexpr int noMenu = 0;
constexpr int inventoryMenu = 1;

} // namespace

void DialogHud::SetDialog(Ref<DialogSet> dialog, int bgIndex)
{
    ShowBackground(bgIndex);
    playDemonicFx = bgIndex == DialogBackground::demonic;
    if (playDemonicFx)
        GameSystem::Instance()->GetHud()->PlayDemonicFx();

    // Only an NPC has a menu, and the one last spoken to does not lend it to others.
    if (bgIndex != DialogBackground::npc)
        nextMenuIndex = noMenu;

    DestroyChildren(portraitPoint);
    currentDialogSet = dialog;
    currentIndex = -1;
    // Keeps the lock of an earlier dialogue from refusing the first line.
    lockTimer = 0;
    nameTxt->text.clear();
    mainTxt->text.clear();
    if (!dialog)
        return;

    if (dialog->mainPortrait)
        Instantiate(dialog->mainPortrait, portraitPoint);
    nameTxt->text = Localize(dialog->npcName, StringCollection::Names);
    NextDialog();
}

void DialogHud::NextDialog()
{
    if (lockTimer >= Time::Now())
        return;

    GameSystem::Instance()->GetHud()->PlaySoundIndex(HudSound::Dialog);
    ++currentIndex;
    // An empty list ends here, before a random pick could be made from it.
    if (!currentDialogSet || currentIndex >= std::ssize(currentDialogSet->dialogs)) {
        EndDialog();
    } else if (currentDialogSet->random) {
        mainTxt->text = Localize(Random::Pick(currentDialogSet->dialogs), StringCollection::Dialogs);
        // A random set speaks one line only. With 4 lines the index becomes 4, and the next press
        // makes it 5 and ends the dialogue.
        currentIndex = static_cast<int>(currentDialogSet->dialogs.size());
    } else {
        mainTxt->text = Localize(currentDialogSet->dialogs[currentIndex], StringCollection::Dialogs);
    }
    lockTimer = Time::Now() + lineLockTime;
}

void DialogHud::ShowBackground(int bgIndex)
{
    for (const Ref<Object>& background : backgrounds)
        background->SetActive(false);

    Object& shown = *backgrounds.at(bgIndex);
    shown.SetActive(true);
    if (const Ref<AudioSource> source = shown.Get<AudioSource>()) {
        // Stopped first so that the sound starts from its beginning.
        source->Stop();
        source->Play();
    }
}

void DialogHud::EndDialog()
{
    GameSystem& hub = *GameSystem::Instance();
    hub.SetSystemTrigger(SystemSlot::Dialog, DialogRequest::Hide);
    if (nextMenuIndex == inventoryMenu)
        hub.SetSystemTrigger(SystemSlot::Menu, MenuRequest::Inventory);
    if (playDemonicFx)
        hub.GetHud()->PlayDemonicFx();
}
