#pragma once

#include "platform/scene/Object.h"

class Button;
class Image;
class SpriteBehavior;
class Text;

/// Shows one skill of the hero: its icon, cooldown and charges. The HUD feeds it every frame.
class SkillButton final : public Component {
public:
    Ref<Image> icon;
    Ref<Object> cd;         ///< Shown while the skill is not ready.
    Ref<Object> cdProgress; ///< Its height is scaled by the ready fraction.
    Ref<Object> ultiFx;
    Ref<SpriteBehavior> readyFlare;
    Ref<SpriteBehavior> useFlare;
    Ref<SpriteBehavior> pressFlare;
    Ref<Object> chargesObj;
    Ref<Text> chargeTxt;
    Ref<SpriteBehavior> healChargeFx; ///< Only the rune's button has one.

    DATA_FIELDS(icon, cd, cdProgress, ultiFx, readyFlare, useFlare, pressFlare, chargesObj, chargeTxt, healChargeFx)

    float skillCdCof = 1; ///< The ready fraction; 1 is ready.
    bool ultimate = false;
    bool haveCharges = false;
    float currentCharges = 0;

    /// Only flashes: the cast is asked for through the HUD.
    void Press();

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowWaiting();
    void ShowReady();

    Ref<Button> btn;
    bool checkReady = true; ///< The ready flash has been shown.
    bool init = false;      ///< The skill has been ready at least once.
};
