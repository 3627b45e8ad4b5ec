/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

/// A folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // mkdtemp writes the final name over the X's, so it needs a string that it may change.
        std::string pattern = std::filesystem::temp_directory_path() / "cinderwake-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }

    ~TemporaryFolder()
    {
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};
