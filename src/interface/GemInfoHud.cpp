/*
 * Switches the parts of the gem dialog to suit one kind of message, and turns the answer into a
 * menu action for mainHud. Set stores the kind, and Press reads it to decide what a yes means.
 */
#include "interface/GemInfoHud.h"

#include "core/LocalizationManager.h"
#include "interface/ActionHud.h"
#include "platform/ui/Text.h"

void GemInfoHud::Set(GemDialog kind, int amount, const std::string& errMsg)
{
    type = kind;
    gemText->text = std::to_string(amount);
    errText->text = errMsg;
    // The other kinds leave mainText as it was, since mainObj is hidden for them below.
    if (kind == GemDialog::AdOffer)
        mainText->text = Localize("system_gems_dialog1", StringCollection::System);
    else if (kind == GemDialog::Received)
        mainText->text = Localize("system_gems_dialog2", StringCollection::System);

    mainObj->SetActive(kind == GemDialog::AdOffer || kind == GemDialog::Received);
    mainObj2->SetActive(kind == GemDialog::NotEnough);
    errorObj1->SetActive(kind == GemDialog::Error1);
    errorObj2->SetActive(kind == GemDialog::Error2);

    const bool asks = kind == GemDialog::AdOffer || kind == GemDialog::NotEnough;
    frameObj1->SetActive(asks);
    btnNo->SetActive(asks);
    btnYes->SetActive(asks);
    frameObj2->SetActive(!asks);
    btnNoFullScreen->SetActive(!asks);
}

void GemInfoHud::Press(Answer answer)
{
    // A yes to NotEnough closes the dialog just as a no does.
    if (answer == Answer::Yes && type != GemDialog::NotEnough)
        mainHud->MenuAction(MenuCode::WatchRewardAd);
    else if (answer == Answer::Yes || answer == Answer::No)
        mainHud->MenuAction(MenuCode::CloseGemDialog);
}
