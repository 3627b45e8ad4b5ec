#pragma once

#include "platform/scene/Service.h"

#include <string>

/// Secrets in the user's keyring. Without a keyring they stay in memory; they never reach a file in the clear.
class Credentials : public Service<Credentials> {
public:
    std::string Read(const std::string& name); ///< Empty when there is none.
    void Store(const std::string& name, const std::string& secret);
    void Delete(const std::string& name);
};
