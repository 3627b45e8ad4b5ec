/*
 * Adds up unscaled frame time, shows the seconds left rounded up, and swaps one set of objects for
 * another in the frame that reaches the limit.
 */
#include "platform/services/Notice.h"

#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

void Notice::OnFrame()
{
    if (closed || IsWatched())
        return;
    elapsed += Time::UnscaledDelta();
    ShowCountdown();
}

void Notice::ShowCountdown() const
{
    if (!IsWatched()) {
        // Elapsed is still below the limit here, so the number never shows 0: 2.8 seconds left
        // reads as 3, and 0.1 as 1.
        countdown->text = std::to_string(static_cast<int>(std::ceil(seconds - elapsed)));
        return;
    }

    for (const Ref<Object>& part : hiddenAtEnd)
        part->SetActive(false);
    for (const Ref<Object>& part : shownAtEnd)
        part->SetActive(true);
}
