#pragma once

#include "platform/scene/Object.h"

class Character;
class NpcSystem;
class Room;

/// A volume that acts on the characters inside it. It marks them as at peace or near something to use and shows a text
/// over them; the player can also leave a level or start a fight through it.
class TriggerZone final : public Component {
public:
    // For every character
    int triggerIndex = 0; ///< 0 is peace, more is something to interact with, less is neither.
    std::string message;  ///< A key of the system texts.
    Ref<NpcSystem> npc;
    bool resetBots = false;

    // For the player
    bool nextLevel = false;
    bool testLevel = false;
    bool fight = false;
    Ref<Room> room; ///< Whose fight it starts.

    DATA_FIELDS(triggerIndex, message, npc, resetBots, nextLevel, testLevel, fight, room)

    /// It has started its fight, and does nothing any more.
    bool IsTriggered() const { return triggered; }

private:
    void OnOverlap(Object& other) override;

    void Mark(Character& character) const;
    void ShowText(const Character& character) const;
    void ActForPlayer();

    float nextSystemTriggerTime = 0;
    bool triggered = false;
};
