#pragma once

#include "platform/scene/Object.h"

class DialogSet;

/// Someone to talk to in the home base. What they say follows how far the player got in the last fight.
class NpcSystem final : public Component {
public:
    std::string npcName;                    ///< A key of the names.
    Ref<Object> mainPortrait;               ///< A template.
    std::vector<Ref<DialogSet>> dialogSets; ///< By dialog stage.
    int npcIndex = 0;                       ///< Which of the hub's NPC slots holds the stage.
    int statusIndex = 0;
    std::vector<Ref<Object>> positions;
    int menuIndex = 0; ///< 1 opens the inventory after the last line.

    DATA_FIELDS(npcName, mainPortrait, dialogSets, npcIndex, statusIndex, positions, menuIndex)

    std::string GetNpcName() const;

    /// The set for the current stage. A missing one is reported as a fault and gives none.
    Ref<DialogSet> GetDialogSet() const;

    void SetStatus() {}

private:
    void OnStart() override;
};
