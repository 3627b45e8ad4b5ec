#pragma once

#include "platform/scene/Object.h"

class ActionHud;
class Text;

enum class GemDialog { AdOffer, Received, Error1, Error2, NotEnough };

/// The dialog about gems: it offers them for watching a notice, confirms them, or says that they do not suffice.
class GemInfoHud final : public Component {
public:
    enum class Answer { No, Yes };

    Ref<Text> mainText;
    Ref<Text> gemText;
    Ref<Text> errText;
    Ref<Object> btnNoFullScreen; ///< Closes the kinds that ask nothing.
    Ref<Object> btnNo;
    Ref<Object> btnYes;
    Ref<Object> mainObj;  ///< The main text and the amount.
    Ref<Object> mainObj2; ///< Not enough gems.
    Ref<Object> errorObj1;
    Ref<Object> errorObj2;
    Ref<Object> frameObj1; ///< Around a question.
    Ref<Object> frameObj2; ///< Around a notice.

    DATA_FIELDS(mainText, gemText, errText, btnNoFullScreen, btnNo, btnYes, mainObj, mainObj2, errorObj1, errorObj2,
                frameObj1, frameObj2)

    Ref<ActionHud> mainHud;
    GemDialog type = GemDialog::AdOffer;

    void Set(GemDialog kind, int amount, const std::string& errMsg);
    void Press(Answer answer);
};
