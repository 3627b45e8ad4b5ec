#include "platform/storage/Preferences.h"

#include "platform/scene/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace fs = std::filesystem;

namespace {

class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Preferences::Value ToValue(const SQLite::Column& column)
{
    if (column.isInteger())
        return static_cast<int>(std::clamp<std::int64_t>(column.getInt64(), INT_MIN, INT_MAX));
    if (column.isFloat())
        return static_cast<float>(std::clamp<double>(column.getDouble(), -FLT_MAX, FLT_MAX));
    return column.getString();
}

/// Tells a damaged file from one that merely cannot be reached now, which must be left as it is.
bool MeansDamage(const SQLite::Exception& error)
{
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_TOOBIG ||
           code == SQLITE_NOMEM;
}

Preferences::Values ReadFile(const fs::path& file)
{
    try {
        SQLite::Database database{file.native(), SQLite::OPEN_READWRITE};
        if (database.execAndGet("PRAGMA integrity_check").getString() != "ok")
            throw DamagedFile("it fails its integrity check");

        // A header that forbids writing would make every later flush fail.
        if (SQLite::Database::getHeaderInfo(file.native()).fileFormatWriteVersion > 2)
            throw DamagedFile("its header is broken");

        Preferences::Values values;
        SQLite::Statement rows{database, "SELECT key, value FROM preferences"};
        while (rows.executeStep())
            values[rows.getColumn(0).getString()] = ToValue(rows.getColumn(1));
        return values;
    } catch (const SQLite::Exception& error) {
        if (MeansDamage(error) || fs::file_size(file) == 0)
            throw DamagedFile(error.what());
        throw std::runtime_error(fmt::format("cannot read the save '{}': {}", file.native(), error.what()));
    }
}

void WriteRows(const fs::path& file, const Preferences::Values& values)
{
    SQLite::Database database{file.native(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
    database.exec("PRAGMA secure_delete = ON"); // Older saves held a password.

    SQLite::Transaction transaction{database};
    database.exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                  "DELETE FROM preferences");
    SQLite::Statement insert{database, "INSERT INTO preferences VALUES (?, ?)"};
    for (const auto& [key, value] : values) {
        insert.bind(1, key);
        std::visit([&](const auto& held) { insert.bind(2, held); }, value);
        insert.exec();
        insert.reset();
    }
    transaction.commit();
}

void RemoveDatabase(const fs::path& file)
{
    fs::remove(file);
    fs::remove(file.native() + "-journal");
}

/// The new file appears whole or not at all.
void ReplaceFile(const fs::path& file, const Preferences::Values& values)
{
    const fs::path draft = file.native() + ".new";
    RemoveDatabase(draft);
    WriteRows(draft, values);
    fs::remove(file.native() + "-journal");
    fs::rename(draft, file);
}

fs::path SetAside(const fs::path& file)
{
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.damaged-{}", file.native(), number);
        if (fs::copy_file(file, aside, fs::copy_options::skip_existing))
            return aside;
    }
}

} // namespace

Preferences::Preferences(const fs::path& folder) : file(folder / fileName), spareFile(folder / spareFileName)
{
    try {
        if (fs::exists(file))
            values = ReadFile(file);
    } catch (const DamagedFile& damage) {
        Recover(damage.what());
    }
    flushed = values;
}

Preferences::~Preferences()
{
    static_cast<void>(Flush());
}

void Preferences::Recover(const std::string& damage)
{
    Log::Warning("The save is damaged ({}) and was set aside as '{}'.", damage, SetAside(file).native());
    try {
        if (!fs::exists(spareFile))
            throw DamagedFile("there is none");
        values = ReadFile(spareFile);
        Log::Warning("Going on with the last good copy of the save.");
    } catch (const DamagedFile& spareDamage) {
        Log::Warning("Starting afresh, as the last good copy cannot be used either: {}.", spareDamage.what());
    }
    ReplaceFile(file, values);
}

template <class T>
T Preferences::GetAs(const std::string& key) const
{
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

bool Preferences::HasKey(const std::string& key) const
{
    return values.contains(key);
}

int Preferences::GetInt(const std::string& key) const
{
    if (HasKey(key) && !std::holds_alternative<int>(values.at(key)))
        Log::Warning("The saved {} is no whole number and reads as 0.", key);
    return GetAs<int>(key);
}

float Preferences::GetFloat(const std::string& key) const
{
    if (HasKey(key) && std::holds_alternative<std::string>(values.at(key)))
        return NAN;
    return GetAs<float>(key) + static_cast<float>(GetAs<int>(key));
}

std::string Preferences::GetString(const std::string& key) const
{
    return GetAs<std::string>(key);
}

void Preferences::SetInt(const std::string& key, int value)
{
    values[key] = value;
}

void Preferences::SetFloat(const std::string& key, float value)
{
    values[key] = value;
}

void Preferences::SetString(const std::string& key, const std::string& value)
{
    values[key] = value;
}

void Preferences::DeleteKey(const std::string& key)
{
    values.erase(key);
}

void Preferences::DeleteAll()
{
    values.clear();
}

bool Preferences::Flush()
{
    if (values == flushed)
        return true;

    try {
        fs::exists(file) ? WriteRows(file, values) : ReplaceFile(file, values);
    } catch (const std::exception& error) {
        Log::Error("Could not write the save '{}': {}", file.native(), error.what());
        return false;
    }
    flushed = values;

    try {
        ReplaceFile(spareFile, values);
    } catch (const std::exception& error) {
        Log::Warning("Could not renew the spare copy of the save: {}", error.what());
    }
    return true;
}
