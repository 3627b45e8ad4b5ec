#pragma once

#include <filesystem>
#include <fstream>
#include <string>

/// Empty when there is no such file.
inline std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream stream{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{stream}, {}};
}

/// Makes the folders on the way.
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary} << bytes;
}

/// Whether the text can be found in any file of the folder.
inline bool FolderHolds(const std::filesystem::path& folder, std::string_view text)
{
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator{folder})
        if (entry.is_regular_file() && ReadFile(entry).find(text) != std::string::npos)
            return true;
    return false;
}
