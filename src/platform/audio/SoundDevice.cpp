/*
 * Opens an OpenAL device, either the sound card or a loopback that renders into memory, and makes
 * its context current for the voices. Both ways go through Start, which returns null on failure
 * and lets Handles close whatever was opened.
 */
#include "platform/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

// The context is declared last so that it is destroyed first, before its device is closed.
struct SoundDevice::Handles {
    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context{nullptr, alcDestroyContext};
};

namespace {

/// Drivers that find no card print a page of complaints, where one line of ours says it all.
class HushedTerminal {
public:
    // The member below has already copied the real error stream by the time this body redirects
    // it.
    HushedTerminal()
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~HushedTerminal()
    {
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    }

private:
    int terminal = dup(STDERR_FILENO);
};

std::unique_ptr<SoundDevice> Start(ALCdevice* device, const ALCint* attributes)
{
    auto handles = std::make_unique<SoundDevice::Handles>();
    handles->device.reset(device);
    if (device)
        handles->context.reset(alcCreateContext(device, attributes));
    if (!handles->context || !alcMakeContextCurrent(handles->context.get()))
        return nullptr;
    return std::make_unique<SoundDevice>(std::move(handles));
}

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenCard()
{
    const HushedTerminal hush;
    return Start(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback()
{
    // Pairs of key and value ended by 0, asking for the stereo floats that Mix expects.
    constexpr ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    const HushedTerminal hush;
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

SoundDevice::~SoundDevice()
{
    // Runs before the handles are destroyed, as a context should not be current when it is
    // destroyed.
    alcMakeContextCurrent(nullptr);
}

void SoundDevice::Mix(std::span<float> samples)
{
    // OpenAL counts frames, not floats: 1470 floats are 735 stereo frames.
    alcRenderSamplesSOFT(handles->device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}
