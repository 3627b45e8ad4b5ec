#include "platform/storage/DataFolder.h"

#include "platform/storage/Preferences.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace {

/// A save that the game could read but not write would lose every change of the session without a word.
void CheckSaveFiles(const std::filesystem::path& folder)
{
    for (const std::string_view name : {Preferences::fileName, Preferences::spareFileName}) {
        const std::filesystem::path file = folder / name;
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(file, error);
        if (!std::filesystem::exists(status))
            continue;
        if (std::filesystem::is_directory(status))
            throw std::runtime_error(fmt::format("cannot use the save '{}': it is a folder", file.native()));
        if (access(file.c_str(), W_OK) != 0)
            throw std::runtime_error(
                fmt::format("cannot write the save '{}': {}", file.native(), std::strerror(errno)));
    }
}

} // namespace

DataFolder::DataFolder(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);

    // An old lock file may open in a folder that takes no new files, where every save would fail.
    const bool writable = access(path.c_str(), W_OK) == 0;
    if (writable)
        CheckSaveFiles(path);
    lockFile = !writable ? -1 : open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lockFile < 0)
        throw std::runtime_error(fmt::format("cannot use the data folder '{}': {}", path.native(),
                                             error ? error.message() : std::strerror(errno)));

    // The system lets go of the lock when the process ends, however it ends.
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lockFile);
        throw std::runtime_error(fmt::format("another game is already using the data folder '{}'", path.native()));
    }
}

DataFolder::~DataFolder()
{
    close(lockFile);
}
