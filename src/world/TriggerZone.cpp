/*
 * Turns overlaps with character hit boxes into marks, texts and, for a living player, requests to
 * the hub or the start of a fight. Marks and texts are renewed on each overlap, while the player's
 * actions are limited to one a second. Level changes are only posted to the hub's level slot, not
 * carried out here. Once its fight has started, the zone ignores everyone.
 */
#include "world/TriggerZone.h"

#include "combat/Character.h"
#include "combat/HitBox.h"
#include "core/GameSystem.h"
#include "core/LocalizationManager.h"
#include "interface/MessagingSystem.h"
#include "platform/scene/Time.h"
#include "world/Intellects/TestBotIntellect.h"
#include "world/NpcSystem.h"
#include "world/Room.h"

namespace {

constexpr float messageTime = 0.4f;
constexpr float requestInterval = 1;

void RequestLevel(LevelRequest::Value request)
{
    // An abort waits in the slot until the loading frame is up, and must not be lost meanwhile.
    const Ref<GameSystem> hub = GameSystem::Instance();
    if (hub->GetSystemTrigger(SystemSlot::Level) != LevelRequest::BackToBase)
        hub->SetSystemTrigger(SystemSlot::Level, request);
}

} // namespace

void TriggerZone::OnOverlap(Object& other)
{
    if (triggered)
        return;
    const Ref<HitBox> hitBox = other.Get<HitBox>();
    if (!hitBox || !hitBox->owner)
        return;

    Character& character = *hitBox->owner;
    Mark(character);
    ShowText(character);

    // The body of a player who falls in an exit goes on to no next level.
    if (character.isPlayer && !character.dead && Time::Now() >= nextSystemTriggerTime)
        ActForPlayer();
}

void TriggerZone::Mark(Character& character) const
{
    // A negative index leaves the character's trigger as it is, while 0 is still passed on, since
    // it means peace.
    if (triggerIndex >= 0)
        character.SetTrigger(triggerIndex);
    if (npc)
        character.interactNpc = npc;
    if (const Ref<TestBotIntellect> bot = character.object->Get<TestBotIntellect>(); bot && resetBots)
        bot->ResetBot();
}

void TriggerZone::ShowText(const Character& character) const
{
    const Ref<MessagingSystem> messages = character.object->Get<MessagingSystem>();
    if (!messages)
        return;
    // A message of the zone's own takes precedence; the NPC's name appears only when there is
    // none.
    if (!message.empty())
        messages->SetMessage(Localize(message, StringCollection::System), messageTime);
    else if (npc)
        messages->SetMessage(npc->GetNpcName(), messageTime);
}

void TriggerZone::ActForPlayer()
{
    // An overlap at second 10 blocks further actions until second 11, so a player who stays inside
    // does not post a request on each overlap.
    nextSystemTriggerTime = Time::Now() + requestInterval;
    if (nextLevel)
        RequestLevel(LevelRequest::NextLevel);
    else if (testLevel)
        RequestLevel(LevelRequest::TestLevel);

    if (fight && room) {
        // Without this, a player who stays in the zone would spawn the whole group again every
        // second. It is set even if the room turns out to have no enemies.
        triggered = true;
        room->SetFight();
    }
}
