#pragma once

#include <memory>
#include <span>

/// Where the voices go: the sound card, or a mixer that fills a buffer on demand.
class SoundDevice {
public:
    static constexpr int sampleRate = 44100;

    // Null when there is no such device.
    static std::unique_ptr<SoundDevice> OpenCard();
    static std::unique_ptr<SoundDevice> OpenLoopback();

    struct Handles;
    explicit SoundDevice(std::unique_ptr<Handles> handles);
    ~SoundDevice();

    /// Of a loopback device: the next samples, left and right in turn.
    void Mix(std::span<float> samples);

private:
    std::unique_ptr<Handles> handles;
};
