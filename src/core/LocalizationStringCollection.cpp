/*
 * Writes each label's text from the string under its object's name. It does so in every frame
 * while the manager's timer runs, and also whenever the language recorded at the last labelling is
 * no longer the current one.
 */
#include "core/LocalizationStringCollection.h"

#include "core/GameSystem.h"
#include "core/LocalizationManager.h"
#include "platform/ui/Text.h"

void LocalizationStringCollection::OnFrame()
{
    // The first frame only fetches the manager; labelling starts with the next one.
    if (!localizationManager) {
        localizationManager = GameSystem::Instance()->GetLocalizationManager();
        return;
    }

    // A panel that was closed while the language changed has missed the timer.
    const bool outdated = !localizationSet || labelLanguage != localizationManager->localization;
    if (outdated || localizationManager->changeTimer > 0)
        Relabel();
}

void LocalizationStringCollection::Relabel()
{
    const LocalizationManager& manager = *localizationManager;
    for (const Ref<Text>& label : stringCollection) {
        label->text = manager.GetString(label->object->name, StringCollection::General);
        if (label->font == manager.GetFont(0))
            label->font = manager.GetFont(LocalizationManager::currentLanguage);
    }
    localizationSet = true;
    // Recorded so that `OnFrame` can tell, even after the timer has run out, that these labels are
    // behind.
    labelLanguage = manager.localization;
}
