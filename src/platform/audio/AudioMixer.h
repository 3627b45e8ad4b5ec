#pragma once

#include <string_view>

class DataReader;
struct DataNode;

/// A group of sources with a common volume, named in data: "music" or "sound". Cheap to copy.
class AudioMixer {
public:
    void ReadData(const DataNode& node, DataReader& reader);

    /// The one parameter is "vol", in decibels; minus infinity is silence.
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;

    /// The volume as a factor.
    float Gain() const;

private:
    enum class Group { Sound, Music };

    friend constexpr std::string_view EnumNames(Group) { return "sound, music"; }

    float& Decibels(std::string_view parameter) const;

    Group group = Group::Sound;
};
