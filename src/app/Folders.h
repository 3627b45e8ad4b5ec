#pragma once

#include <filesystem>
#include <vector>

/// Where the content lies, found from the running program's own place: in a build, the source tree's files and the
/// sounds that were made from them; once installed, the shared data. The files of an `overlay` come before all of
/// these, so a folder of drafts holds only what it adds or changes.
std::vector<std::filesystem::path> ContentFolders(const std::filesystem::path& overlay = {});

/// The player's own folder for the save and the log. Throws when the player has no home.
std::filesystem::path DefaultDataFolder();
