#pragma once

#include "platform/scene/Object.h"

class Character;
class Room;
class Session;

// Ways to a moment of the game that are quicker than playing up to it.

/// From the title to the base, without waiting for the Start button. False when the base cannot be played.
bool JumpToBase(Session& session);

/// Leaves the base or the level as its exit would. An offer or a dialog stays open.
void SkipLevel(Session& session);

/// Gets past every notice, dialog, offer and new item.
void AnswerInterruptions(Session& session);

/// Opens each screen of the base in turn, and calls `look` while it shows.
void OpenEveryScreen(Session& session, const std::function<void()>& look);

/// The rooms of the current level that hold a fight, in the order of the chain.
std::vector<Ref<Room>> FightRooms();

void PutHeroAt(const Vec3& ground);

/// Puts the hero into the room, and returns the foes that appear.
std::vector<Ref<Character>> StartFight(Session& session, Ref<Room> room);

void Kill(Character& character);
