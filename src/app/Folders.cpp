/*
 * Works out the folders for the content and for the player's data from the program's own path and
 * the environment. Nothing is created here.
 */
#include "app/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

/// Empty unless the variable holds an absolute path.
fs::path PathFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && fs::path{value}.is_absolute() ? value : "";
}

} // namespace

std::vector<fs::path> ContentFolders(const fs::path& overlay)
{
    // The link leads to the real program file, so the folder it was started from does not matter.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programFolder.parent_path() / "share/cinderwake/content";
    const bool isInstalled = fs::is_directory(installed);

    std::vector<fs::path> folders;
    if (!overlay.empty())
        folders.push_back(overlay);
    // A program in /src/build/app gets /src/content first and then /src/build/app/content; one in
    // /usr/bin looks for /usr/share/cinderwake/content.
    if (!isInstalled)
        folders.push_back(programFolder.parent_path().parent_path() / "content");
    folders.push_back(isInstalled ? installed : programFolder / "content");
    return folders;
}

fs::path DefaultDataFolder()
{
    // An unset or relative value counts as missing, and the next choice is tried.
    if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); !data.empty())
        return data / "cinderwake";
    if (const fs::path home = PathFromEnvironment("HOME"); !home.empty())
        return home / ".local/share/cinderwake";
    throw std::runtime_error("there is no home folder for the save; name a folder with --data-dir");
}
