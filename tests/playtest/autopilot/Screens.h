#pragma once

class Pressable;

template <class T>
class Ref;

/// Whether a notice, a dialog, an offer or a new item waits for the player.
bool IsInterrupted();

/// The widget that gets a player past it, or none while it cannot be answered. Of an offer it is the best card.
Ref<Pressable> AnswerToInterruption();
