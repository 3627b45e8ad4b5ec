#pragma once

#include <filesystem>
#include <memory>

class DataReader;
struct DataNode;

/// A sound or a piece of music, or none. Cheap to copy.
class AudioClip {
public:
    void ReadData(const DataNode& node, DataReader& reader);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const AudioClip&) const = default;
    float Length() const { return source ? source->length : 0; } ///< In seconds.
    const std::filesystem::path& File() const { return source->file; }

private:
    struct Source {
        std::filesystem::path file;
        float length;
    };

    std::shared_ptr<Source> source;
};
