/*
 * Gives an NPC its localized name and the dialog set for the stage that the hub holds. On start it
 * copies its name key and portrait into its sets.
 */
#include "world/NpcSystem.h"

#include "core/GameSystem.h"
#include "core/LocalizationManager.h"
#include "platform/scene/Log.h"
#include "world/DialogSet.h"

std::string NpcSystem::GetNpcName() const
{
    return Localize(npcName, StringCollection::Names);
}

Ref<DialogSet> NpcSystem::GetDialogSet() const
{
    // Read anew on each call, so a stage that a fight has set since then is picked up.
    const int stage = GameSystem::Instance()->GetNpcTrigger(npcIndex);
    if (stage < 0 || stage >= std::ssize(dialogSets)) {
        Log::Fault("NPC {}: it has no dialog for stage {}", object->name, stage);
        return {};
    }
    return dialogSets[stage];
}

void NpcSystem::OnStart()
{
    for (const Ref<DialogSet>& dialogSet : dialogSets) {
        if (!dialogSet)
            continue;
        dialogSet->npcName = npcName;
        dialogSet->mainPortrait = mainPortrait;
    }
}
