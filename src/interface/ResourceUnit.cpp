/*
 * Shows a currency's icon and a number that eases toward the last value set. SetValue stores the
 * target and OnFrame moves the shown number toward it.
 */
#include "interface/ResourceUnit.h"

#include "core/GameSystem.h"
#include "interface/SpriteBehavior.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr float rollRate = 3;

} // namespace

void ResourceUnit::SetValue(int type, int value, bool isEnough)
{
    for (int i = 0; i < std::ssize(typeImages); ++i)
        typeImages[i]->SetEnabled(i == type);
    valueTxt->color = isEnough ? enough : notEnough;

    newValue = value;
    // Zero counts as no value yet, so a change from 0 to 50 appears at once and without the
    // effect.
    if (oldValue == 0)
        currentValue = value;
    else if (value != oldValue)
        setFx->Fade(true);
    oldValue = value;
}

void ResourceUnit::OnStart()
{
    valueTxt->text.clear();
}

void ResourceUnit::OnFrame()
{
    // The clamp keeps a long frame from overshooting the target.
    currentValue += (newValue - currentValue) * Clamp01(rollRate * Time::Delta());
    // Easing alone would only creep closer, so the last unit is closed in one step.
    if (std::abs(newValue - currentValue) <= 1)
        currentValue = newValue;
    valueTxt->text = GameSystem::GetShortNumber(static_cast<int>(currentValue));
}
