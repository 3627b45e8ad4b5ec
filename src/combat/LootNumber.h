#pragma once

#include "platform/scene/Object.h"

class Animator;
class ObjectShaker;
class Text;

/// The kinds of loot that follow the resources, which are known by their slots.
namespace LootType {
constexpr int NewArtefact = 5;
constexpr int NewWeapon = 6;
} // namespace LootType

/// Floats up from the player to tell what has been picked up.
class LootNumber final : public Component {
public:
    Ref<Text> txt;
    Ref<Text> txtBg;                ///< The same text, behind it.
    std::vector<Color> colors;      ///< By loot type.
    std::vector<Ref<Object>> icons; ///< By loot type; hidden until one is needed.
    Ref<ObjectShaker> shaker;

    DATA_FIELDS(txt, txtBg, colors, icons, shaker)

    void SetNumber(const std::string& amount, int type);

private:
    Ref<Animator> animator;
};
