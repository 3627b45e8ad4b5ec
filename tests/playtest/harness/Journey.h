#pragma once

class Session;

/// The hero stands in the base, alive, with no loading frame or notice in the way.
bool IsInBase();

/// Closes the notice that stands in for an ad, if there is one and it may be closed yet.
bool CloseNotice(Session& session);

/// Presses Start at the title and waits until the base can be played. False when it never can.
bool EnterBase(Session& session);
