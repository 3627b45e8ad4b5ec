#pragma once

#include "platform/scene/Service.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The key-value store that holds the save. Changes stay in memory until a flush, which also renews a spare copy that
/// stands in when the file is found damaged. Values are kept as the file holds them, and read as the type asked for: a
/// number from a text that plainly is one, a text from a number. A key that is absent reads as 0 or "".
class Preferences : public Service<Preferences> {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value>;

    static constexpr std::string_view fileName = "preferences.db";
    static constexpr std::string_view spareFileName = "preferences.spare.db"; ///< The last good copy.

    /// Throws, with a message for the player, when there is a save that can be neither read nor set aside.
    explicit Preferences(const std::filesystem::path& folder);

    /// Flushes.
    ~Preferences();

    bool HasKey(const std::string& key) const;
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const;

    // A number that the type cannot hold is named in the log. One beyond its range reads as the nearest that it holds;
    // a fraction, for an int, and a text that is no number read as 0, or as NaN for a float.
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

private:
    void Recover(const std::string& damage);

    std::filesystem::path file;
    std::filesystem::path spareFile;
    Values values;
    Values flushed;
};
