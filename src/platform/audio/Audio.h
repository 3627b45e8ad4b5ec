#pragma once

#include "platform/scene/Service.h"

/// The sound device and its voices.
class Audio : public Service<Audio> {
public:
    static void SetListenerVolume(float volume);
};
