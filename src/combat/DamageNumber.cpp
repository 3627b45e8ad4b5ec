/*
 * Styles a floating text by damage type or status and starts its animation. SetNumber and
 * SetStatus choose colour, size and clip, and share Show for writing both text layers.
 */
#include "combat/DamageNumber.h"

#include "combat/Effects.h"
#include "combat/ObjectShaker.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Random.h"
#include "platform/ui/Text.h"

namespace {

constexpr int floatVariants = 3;
constexpr float normalShake = 0.1f;
constexpr float critShake = 0.3f;
constexpr float critSize = 1.3f;
constexpr float statusSize = 0.8f;

bool HasCritStyle(DamageNumberType type)
{
    using enum DamageNumberType;
    return type == Crit || type == PlayerCrit || type == DoubleCrit;
}

} // namespace

void DamageNumber::SetNumber(const std::string& text, DamageNumberType type)
{
    const bool critStyle = HasCritStyle(type);
    shaker->shakeDuration = critStyle ? critShake : normalShake;
    if (critStyle)
        shaker->object->ScaleBy(critSize);

    // Picks one of several clips, such as float0 or floatC2, so that numbers need not move alike.
    const std::string variant = std::to_string(CosmeticRandom().Int(0, floatVariants));
    // The colors list needs an entry for each type in use; at throws std::out_of_range otherwise.
    Show(text, colors.at(static_cast<size_t>(type)), (critStyle ? "floatC" : "float") + variant);
}

void DamageNumber::SetStatus(const std::string& text, const Color& color)
{
    Show(text, color, "floatS");
    shaker->object->ScaleBy(statusSize);
}

void DamageNumber::Show(const std::string& text, const Color& color, std::string_view animation)
{
    txt->text = txtBg->text = text;
    txt->color = color;
    animator = object->Get<Animator>();
    if (animator)
        animator->Play(animation);
}
