#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

DataFolder::DataFolder(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);

    // An old lock file may open in a folder that takes no new files, where every save would fail.
    const bool writable = access(path.c_str(), W_OK) == 0;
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
