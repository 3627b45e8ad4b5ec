/*
 * Fills in a pick-up number: caption, colour, icon, length of shake and a randomly chosen float
 * animation. The loot type indexes both colors and icons through at, which throws beyond the end,
 * so each list needs an entry for every type in use.
 */
#include "combat/LootNumber.h"

#include "combat/Effects.h"
#include "combat/ObjectShaker.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Random.h"
#include "platform/ui/Text.h"

namespace {

constexpr int floatVariants = 3;
constexpr float resourceShake = 0.1f;
constexpr float itemShake = 0.3f;

std::string Caption(const std::string& amount, int type)
{
    switch (type) {
    case LootType::NewWeapon:
        return "New Weapon";
    case LootType::NewArtefact:
        return "New Artefact";
    default:
        return "+" + amount;
    }
}

} // namespace

void LootNumber::SetNumber(const std::string& amount, int type)
{
    txt->text = txtBg->text = Caption(amount, type);
    txt->color = colors.at(type);
    // An empty entry is allowed and shows no icon.
    if (const Ref<Object> icon = icons.at(type))
        icon->SetActive(true);
    // Types 5 and 6 get 0.3, the resources below them 0.1.
    shaker->shakeDuration = type >= LootType::NewArtefact ? itemShake : resourceShake;

    animator = object->Get<Animator>();
    if (animator)
        animator->Play("float" + std::to_string(CosmeticRandom().Int(0, floatVariants)));
}
