/*
 * Reads and sets the volume of a mixer group, which is held in Audio, so all mixers of one group
 * change together.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/Audio.h"
#include "platform/content/DataReader.h"

#include <fmt/core.h>

void AudioMixer::ReadData(const DataNode& node, DataReader& reader)
{
    reader.Read(group, node);
}

void AudioMixer::SetFloat(std::string_view parameter, float value)
{
    Decibels(parameter) = value;
}

float AudioMixer::GetFloat(std::string_view parameter) const
{
    return Decibels(parameter);
}

float AudioMixer::Gain() const
{
    // 0 decibels gives 1, -20 gives 0.1, and minus infinity gives 0.
    return std::pow(10.0f, GetFloat("vol") / 20);
}

float& AudioMixer::Decibels(std::string_view parameter) const
{
    if (parameter != "vol")
        throw std::logic_error(fmt::format("a mixer has no parameter '{}'", parameter));
    return Audio::Get().mixerDecibels[static_cast<size_t>(group)];
}
