#pragma once

#include "platform/scene/Object.h"

class Animator;
class ObjectShaker;
class Text;

/// Chooses a damage number's colour and how it floats.
enum class DamageNumberType {
    Normal = 0,
    Crit = 1,
    PlayerHurt = 2,
    PlayerCrit = 3, ///< Has a colour and a style, though no hit is shown so.
    DoubleCrit = 4,
    TripleCrit = 5,
};

/// A number, or the name of a status effect, that floats up from a character.
class DamageNumber final : public Component {
public:
    Ref<Text> txt;
    Ref<Text> txtBg;           ///< The same text, behind it.
    std::vector<Color> colors; ///< By `DamageNumberType`.
    Ref<ObjectShaker> shaker;

    DATA_FIELDS(txt, txtBg, colors, shaker)

    void SetNumber(const std::string& text, DamageNumberType type);
    void SetStatus(const std::string& text, const Color& color);

private:
    void Show(const std::string& text, const Color& color, std::string_view animation);

    Ref<Animator> animator;
};
