#pragma once

#include "platform/scene/Object.h"

class Image;
class SpriteBehavior;
class Text;

/// The counter of one currency. It shows its first value at once, and rolls toward later ones.
class ResourceUnit final : public Component {
public:
    Ref<Text> valueTxt;
    Ref<SpriteBehavior> setFx;
    std::vector<Ref<Image>> typeImages; ///< By currency.
    Color enough{0.9f, 0.9f, 0.9f, 1};
    Color notEnough{0.9f, 0.45f, 0.45f, 1};

    DATA_FIELDS(valueTxt, setFx, typeImages, enough, notEnough)

    void SetValue(int type, int value, bool isEnough);

private:
    void OnStart() override;
    void OnFrame() override;

    int newValue = 0;
    int oldValue = 0;
    double currentValue = 0; ///< A float would stall short of a large amount.
};
