#pragma once

#include "platform/scene/Object.h"

class Text;

/// The top of a full-screen notice that stands in for an ad. It counts down in real seconds, and stays until it is
/// closed. A `Modal` beside it keeps all input from the game.
class Notice final : public Component {
public:
    float seconds = 3;
    Ref<Text> countdown;
    std::vector<Ref<Object>> hiddenAtEnd;
    std::vector<Ref<Object>> shownAtEnd; ///< A close button listed here may start hidden, to make the player wait.

    bool IsWatched() const { return elapsed >= seconds; }
    bool IsClosed() const { return closed; }
    void Close() { closed = true; }

    DATA_FIELDS(seconds, countdown, hiddenAtEnd, shownAtEnd)

private:
    void OnCreate() override { ShowCountdown(); }
    void OnFrame() override;

    void ShowCountdown() const;

    float elapsed = 0;
    bool closed = false;
};
