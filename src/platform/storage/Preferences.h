#pragma once

#include "platform/scene/Service.h"

#include <string>

/// The key-value store that holds the save. A key that is absent, or holds another type, reads as 0 or "".
class Preferences : public Service<Preferences> {
public:
    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    std::string GetString(const std::string& key) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes all changes to disk, or none of them. A failure is logged, and the changes wait for the next flush.
    [[nodiscard]] bool Flush();
};
