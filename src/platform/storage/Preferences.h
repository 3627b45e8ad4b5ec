#pragma once

#include "platform/scene/Service.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The key-value store that holds the save. Changes stay in memory until a flush, which also renews a spare copy that
/// stands in when the file is found damaged. A key that is absent, or holds another type, reads as 0 or "".
class Preferences : public Service<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;

    static constexpr std::string_view fileName = "preferences.db";
    static constexpr std::string_view spareFileName = "preferences.spare.db"; ///< The last good copy.

    /// Throws, with a message for the player, when there is a save that can be neither read nor set aside.
    explicit Preferences(const std::filesystem::path& folder);

    /// Flushes.
    ~Preferences();

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const; ///< Takes a whole number too; a text is not a number.
    std::string GetString(const std::string& key) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes all changes to disk, or none of them. A failure is logged, and the changes wait for the next flush.
    [[nodiscard]] bool Flush();

private:
    template <class T>
    T GetAs(const std::string& key) const;
    void Recover(const std::string& damage);

    std::filesystem::path file;
    std::filesystem::path spareFile;
    Values values;
    Values flushed;
};
