/*
 * Holds one notice at a time: a new message replaces the text and restarts the timer that each
 * frame runs down.
 */
#include "interface/MessagingSystem.h"

#include "platform/scene/Time.h"

void MessagingSystem::SetMessage(const std::string& msg, float time)
{
    systemMessage = msg;
    messageTimer = time;
}

void MessagingSystem::OnFrame()
{
    CountDown(messageTimer);
}
