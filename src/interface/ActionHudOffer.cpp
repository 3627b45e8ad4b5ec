/*
 * Deals the overload cards and takes the player's pick. UpdateOverloads fills the cards one after
 * another, drawing each at random from what OfferCandidates leaves. SetOverload hides the cards
 * not selected and starts closeOverloadsTimer, which also shuts out further picks.
 */
#include "combat/Character.h"
#include "core/GameData.h"
#include "core/Overload.h"
#include "interface/ActionHud.h"
#include "interface/OverloadHud.h"
#include "interface/OverloadSlot.h"
#include "interface/SpriteBehavior.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

#include <span>

namespace {

constexpr float closeDelay = 1.5f;

bool IsOnACard(const Overload& overload, std::span<const Ref<OverloadSlot>> cards)
{
    // Compares names, so two objects with the same name count as one overload. An empty card
    // matches nothing.
    return std::ranges::any_of(cards, [&](const Ref<OverloadSlot>& card) {
        return card->overload && card->overload->overloadName == overload.overloadName;
    });
}

} // namespace

void ActionHud::OpenOverloads(bool open)
{
    overloads->object->SetActive(open);
    if (!open)
        return;

    UpdateOverloads();

    // Only a pick closes the offer, so one with nothing to pick must not open.
    if (!overloads->overloadSlots.front()->overload) {
        overloads->object->SetActive(false);
        return;
    }
    PlaySound(HudSound::Click);
    overloads->openFx->Fade(true);
}

void ActionHud::UpdateOverloads()
{
    const auto& cards = overloads->overloadSlots;
    for (size_t i = 0; i < cards.size(); ++i) {
        // The cards from this one on still hold the last offer, which comes again only when nothing else is left.
        std::vector<Ref<Overload>> candidates = OfferCandidates(cards.size());
        // Suppose three cards hold A, B and C. If D also exists, the first card gets D. If not,
        // nothing is left, and only the cards before this one are excluded, so the first may draw
        // any of the three.
        if (candidates.empty())
            candidates = OfferCandidates(i);

        cards[i]->object->SetActive(!candidates.empty());
        cards[i]->SetOverload(Random::Pick(candidates), this);
    }
}

std::vector<Ref<Overload>> ActionHud::OfferCandidates(size_t excludedCards) const
{
    const auto cards = std::span{overloads->overloadSlots}.first(excludedCards);
    std::vector<Ref<Overload>> candidates;
    for (const Ref<Overload>& overload : gameData->GetOverloads()) {
        if (!overload || IsOnACard(*overload, cards))
            continue;
        // A unique overload is offered only while the hero has no rank in it. Others may come
        // again.
        if (!overload->unique || targetChar->CheckOverloadRank(overload) == 0)
            candidates.push_back(overload);
    }
    return candidates;
}

void ActionHud::SetOverload(Ref<Overload> overload)
{
    if (closeOverloadsTimer > 0)
        return;

    for (const Ref<OverloadSlot>& card : overloads->overloadSlots)
        if (!card->selected)
            card->object->SetActive(false);

    // A point in time, not a countdown: a pick at 20 seconds stores 21.5.
    closeOverloadsTimer = Time::Now() + closeDelay;
    PlaySound(HudSound::Pick);
    if (overload)
        targetChar->AddOverload(overload);
}
