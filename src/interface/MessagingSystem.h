#pragma once

#include "platform/scene/Object.h"

/// The short notice that the world gives a character: the name of a place, or of someone to talk to. The HUD shows
/// the hero's for as long as it is renewed.
class MessagingSystem final : public Component {
public:
    std::string systemMessage;
    float messageTimer = 0; ///< Seconds left.

    void SetMessage(const std::string& msg, float time);

private:
    void OnFrame() override;
};
