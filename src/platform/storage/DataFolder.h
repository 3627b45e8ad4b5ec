#pragma once

#include <filesystem>

/// Makes the folder that holds the save, and keeps other games out of it for as long as this lives.
class DataFolder {
public:
    /// Throws, with a message for the player, when the folder or the save in it cannot be written, or the folder is in
    /// use. Nothing in the folder is touched then.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    int lockFile = -1;
};
