#pragma once

#include "interface/HudCodes.h"
#include "platform/scene/Object.h"

class DialogSet;
class Text;

/// Shows what someone has to say, one line for each press.
class DialogHud final : public Component {
public:
    Ref<Object> portraitPoint;
    Ref<Text> nameTxt;
    Ref<Text> mainTxt;
    std::vector<Ref<Object>> backgrounds; ///< By `DialogBackground`. One may carry an audio source.

    DATA_FIELDS(portraitPoint, nameTxt, mainTxt, backgrounds)

    int nextMenuIndex = 0; ///< The menu of the NPC who speaks: 1 opens the inventory after the last line.

    /// Shows the first line. The panel itself appears when the caller posts the dialog trigger.
    void SetDialog(Ref<DialogSet> dialog, int bgIndex);
    void NextDialog();

private:
    void ShowBackground(int bgIndex);
    void EndDialog();

    Ref<DialogSet> currentDialogSet;
    int currentIndex = -1;
    float lockTimer = 0; ///< Presses are refused until this time has passed.
    bool playDemonicFx = false;
};
