#pragma once

#include <filesystem>
#include <vector>

/// Where the content lies, found from the running program's own place: in a build, the source tree's files and the
/// sounds that were made from them; once installed, the shared data. A `replacement` stands in for the files.
std::vector<std::filesystem::path> ContentFolders(const std::filesystem::path& replacement = {});

/// The player's own folder for the save and the log. Throws when the player has no home.
std::filesystem::path DefaultDataFolder();
