#pragma once

#include "platform/scene/Service.h"

#include <filesystem>
#include <map>
#include <string>

struct _GError;

/// Secrets in the user's keyring. Without a keyring they stay in memory; they never reach a file in the clear.
class Credentials : public Service<Credentials> {
public:
    /// Each data folder has secrets of its own.
    Credentials(const std::filesystem::path& dataFolder, bool useKeyring);

    std::string Read(const std::string& name); ///< Empty when there is none.
    void Store(const std::string& name, const std::string& secret);
    void Delete(const std::string& name);

private:
    void GiveUpOn(_GError* error);

    std::string profile;
    bool useKeyring;
    std::map<std::string, std::string> known; ///< Spares the keyring, and the frame, a call at every save.
};
