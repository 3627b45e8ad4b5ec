/*
 * Finds out whether something on screen holds up play and which widget clears it. Notices, dialogs
 * and new items are answered by the first widget found for their call, while overload cards are
 * weighed by their stats and the best one is taken.
 */
#include "autopilot/Screens.h"

#include "combat/PassiveSkill.h"
#include "core/Overload.h"
#include "core/StatList.h"
#include "harness/Hands.h"
#include "harness/Session.h"
#include "interface/ActionHud.h"
#include "interface/DialogHud.h"
#include "interface/NewItemInfoFrame.h"
#include "interface/OverloadHud.h"
#include "interface/OverloadSlot.h"
#include "platform/services/Advertising.h"
#include "platform/services/Notice.h"
#include "platform/ui/Pressable.h"

namespace {

/// What a point of each stat is worth to a player who wants to survive, beside a point of power.
constexpr struct {
    // A pointer to member, so that one loop can read each of these stats.
    float StatValues::*stat;
    float worth;
} tastes[] = {
    {&StatValues::powerPercent, 1},
    {&StatValues::attackSpeed, 0.9f},
    {&StatValues::attackSpeedPercent, 0.9f},
    {&StatValues::hp, 0.45f},
    {&StatValues::def, 0.6f},
    {&StatValues::resistDamagePercent, 1},
    {&StatValues::vampirism, 8},
    {&StatValues::critChance, 0.7f},
    {&StatValues::moveSpeed, 0.4f},
    {&StatValues::moveSpeedPercent, 0.4f},
    {&StatValues::skillRecovery, 0.3f},
    {&StatValues::elementalDamage, 0.3f},
};
constexpr float passiveWorth = 14;

// A passive skill counts a flat 14 on top of the stats. A card with 10 points of powerPercent and
// 20 of hp makes 10 + 9 = 19 and beats a bare passive.
float WorthOf(Ref<Pressable> card)
{
    const Ref<StatList> stats = card->object->Get<OverloadSlot>()->overload->GetStats();
    float worth = stats->passiveSkill ? passiveWorth : 0;
    for (const auto& taste : tastes)
        worth += stats->Values().*taste.stat * taste.worth;
    return worth;
}

} // namespace

bool IsInterrupted()
{
    const Ref<ActionHud> hud = Session::Hud();
    return Advertising::Get().CurrentNotice() || hud->dialogHud->object->IsActive() ||
           hud->overloads->object->IsActive() || hud->newItemInfoFrame->active;
}

Ref<Pressable> AnswerToInterruption()
{
    // Tried in this order, so a notice is closed before a dialog is moved on, and cards come last.
    for (const std::string_view call : {"Notice.Close()", "DialogHud.NextDialog()", "NewItemInfoFrame.Close()"})
        if (const auto found = FindWidgets(call); !found.empty())
            return found.front();

    const auto cards = FindWidgets("OverloadSlot.EquipOverload()");
    return cards.empty() ? Ref<Pressable>{} : *std::ranges::max_element(cards, {}, WorthOf);
}
