/*
 * Loads the whole table into a map, serves reads and changes from that map, and writes all of it
 * back on a flush. A second map, `flushed`, mirrors what the main file holds, so that a flush
 * without changes touches no disk. Damage found while loading leads to recovery: the file is
 * copied aside, the spare is read in its place, and the main file is replaced. The spare is
 * renewed only after the main file has been written, so a failed write leaves the earlier good
 * copy alone.
 */
#include "platform/storage/Preferences.h"

#include "platform/scene/Log.h"
#include "platform/scene/PlainText.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace fs = std::filesystem;

namespace {

// Kept apart from other errors because it alone starts a recovery, which replaces the file.
// Anything else has to pass through and leave the save as it is.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Text is mended as it is read, so that the save never again holds bytes that other tools cannot read as text.
std::string ToText(const SQLite::Column& column, std::string_view what)
{
    std::string text = column.getString();
    if (column.isBlob() || PlainTextLength(text) != text.size()) {
        text = MendText(text);
        Log::Warning("{} holds bytes that are not text, and reads as \"{}\".", what, text);
    }
    return text;
}

/// Numbers are kept as they are, for a key that the game no longer reads is written back unchanged.
Preferences::Value ToValue(const std::string& key, const SQLite::Column& column)
{
    if (column.isInteger())
        return column.getInt64();
    if (column.isFloat())
        return column.getDouble();
    return ToText(column, fmt::format("The saved {}", key));
}

std::optional<double> NumberIn(const Preferences::Value& value)
{
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    return PlainNumber(std::get<std::string>(value));
}

std::string TextOf(const Preferences::Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return std::visit([](const auto& number) { return fmt::format("{}", number); }, value);
}

template <class T>
T Nearest(const std::string& key, const Preferences::Value& value, double number)
{
    // The limits of int and float are exact as doubles, so the cast back cannot overflow. For an
    // int, 3000000000 is held at 2147483647.
    const double held = std::clamp<double>(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
    if (held != number)
        Log::Warning("The saved {} of {} is beyond what the game holds, and reads as {}.", key, TextOf(value),
                     static_cast<T>(held));
    return static_cast<T>(held);
}

/// Tells a damaged file from one that merely cannot be reached now, which must be left as it is.
bool MeansDamage(const SQLite::Exception& error)
{
    // SQLITE_ERROR is what a sound database without the expected table gives, so that counts as
    // damage too. A code that is not listed, such as SQLITE_BUSY, leaves the file alone.
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_TOOBIG ||
           code == SQLITE_NOMEM;
}

Preferences::Values ReadFile(const fs::path& file)
{
    try {
        // Without OPEN_CREATE a missing file is an error and not a new, empty save. Write access
        // lets SQLite roll back a journal that an interrupted write left behind.
        SQLite::Database database{file.native(), SQLite::OPEN_READWRITE};
        if (database.execAndGet("PRAGMA integrity_check").getString() != "ok")
            throw DamagedFile("it fails its integrity check");

        // A header that forbids writing would make every later flush fail.
        if (SQLite::Database::getHeaderInfo(file.native()).fileFormatWriteVersion > 2)
            throw DamagedFile("its header is broken");

        Preferences::Values values;
        SQLite::Statement rows{database, "SELECT key, value FROM preferences"};
        while (rows.executeStep()) {
            const std::string key = ToText(rows.getColumn(0), "A saved key");
            // Keys that differ in the file may be the same once mended. They then become one
            // entry, and the row read last wins.
            values[key] = ToValue(key, rows.getColumn(1));
        }
        return values;
    } catch (const SQLite::Exception& error) {
        // An empty file has nothing to lose, so it counts as damaged whatever the error was.
        if (MeansDamage(error) || fs::file_size(file) == 0)
            throw DamagedFile(error.what());
        throw std::runtime_error(fmt::format("cannot read the save '{}': {}", file.native(), error.what()));
    }
}

void WriteRows(const fs::path& file, const Preferences::Values& values)
{
    SQLite::Database database{file.native(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
    database.exec("PRAGMA secure_delete = ON"); // Older saves held a password.

    // An exception before the commit rolls everything back, so an existing file keeps its former
    // rows, even though they are deleted first.
    SQLite::Transaction transaction{database};
    database.exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                  "DELETE FROM preferences");
    SQLite::Statement insert{database, "INSERT INTO preferences VALUES (?, ?)"};
    for (const auto& [key, value] : values) {
        insert.bind(1, key);
        // The value column declares no type, so SQLite does not turn a text such as "12" into an
        // integer, and ToValue finds the kind that was bound.
        std::visit([&](const auto& held) { insert.bind(2, held); }, value);
        insert.exec();
        // A statement that has been stepped refuses new bindings until it is reset.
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
    // The draft lies beside the file, so the rename stays within one file system and can replace
    // the file in a single step. A draft left by an interrupted run is removed first.
    const fs::path draft = file.native() + ".new";
    RemoveDatabase(draft);
    WriteRows(draft, values);
    // SQLite finds a journal by the file's name. One left by the old file would be rolled back
    // into the new one, so it has to go before the rename.
    fs::remove(file.native() + "-journal");
    fs::rename(draft, file);
}

fs::path SetAside(const fs::path& file)
{
    // A name that is taken makes copy_file return false, and the next number is tried: with
    // "damaged-1" present, the copy becomes "damaged-2". Other failures throw, which ends the
    // loop. The original stays in place until ReplaceFile renames over it.
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.damaged-{}", file.native(), number);
        if (fs::copy_file(file, aside, fs::copy_options::skip_existing))
            return aside;
    }
}

} // namespace

// Without a file both maps stay empty, and no file appears until a flush finds an entry. An
// exception other than DamagedFile leaves the constructor, so the destructor does not run and
// flushes nothing over a save that could not be read.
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
    // The copy is made while the arguments are evaluated. If it fails, the exception ends the
    // recovery before anything is overwritten.
    Log::Warning("The save is damaged ({}) and was set aside as '{}'.", damage, SetAside(file).native());
    try {
        // A missing spare shares the handler for a damaged one, and the values stay empty. A spare
        // that merely cannot be read now throws past that handler, so the main file is not
        // replaced.
        if (!fs::exists(spareFile))
            throw DamagedFile("there is none");
        values = ReadFile(spareFile);
        Log::Warning("Going on with the last good copy of the save.");
    } catch (const DamagedFile& spareDamage) {
        Log::Warning("Starting afresh, as the last good copy cannot be used either: {}.", spareDamage.what());
    }
    ReplaceFile(file, values);
}

bool Preferences::HasKey(const std::string& key) const
{
    return values.contains(key);
}

std::vector<std::string> Preferences::KeysStartingWith(std::string_view prefix) const
{
    std::vector<std::string> keys;
    // The map is sorted, so keys with a common prefix lie side by side, and the first key without
    // it ends the search. An empty prefix yields every key.
    for (auto found = values.lower_bound(std::string{prefix});
         found != values.end() && found->first.starts_with(prefix); ++found)
        keys.push_back(found->first);
    return keys;
}

int Preferences::GetInt(const std::string& key) const
{
    const auto found = values.find(key);
    if (found == values.end())
        return 0;

    const std::optional<double> number = NumberIn(found->second);
    // A real or a text with a whole value passes, so 12.0 reads as 12, while 12.5 is refused and
    // not rounded.
    if (!number || std::trunc(*number) != *number) {
        Log::Warning("The saved {} is no whole number and reads as 0.", key);
        return 0;
    }
    return Nearest<int>(key, found->second, *number);
}

float Preferences::GetFloat(const std::string& key) const
{
    const auto found = values.find(key);
    if (found == values.end())
        return 0;

    const std::optional<double> number = NumberIn(found->second);
    return number ? Nearest<float>(key, found->second, *number) : NAN;
}

std::string Preferences::GetString(const std::string& key) const
{
    const auto found = values.find(key);
    return found == values.end() ? "" : TextOf(found->second);
}

void Preferences::SetInt(const std::string& key, int value)
{
    values[key] = std::int64_t{value};
}

void Preferences::SetFloat(const std::string& key, float value)
{
    values[key] = double{value};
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
    // The kind counts as well as the value, so an integer 1 that becomes a real 1 is a change. A
    // value that was changed and set back is none.
    if (values == flushed)
        return true;

    try {
        // An existing file is rewritten within a transaction; a missing one is built as a draft
        // and renamed into place.
        fs::exists(file) ? WriteRows(file, values) : ReplaceFile(file, values);
    } catch (const std::exception& error) {
        Log::Error("Could not write the save '{}': {}", file.native(), error.what());
        return false;
    }
    // Assigned only after the main file is written, so a failed flush is tried again. It comes
    // before the spare, so a spare that fails does not fail the flush, and is next tried when a
    // value has changed.
    flushed = values;

    try {
        ReplaceFile(spareFile, values);
    } catch (const std::exception& error) {
        Log::Warning("Could not renew the spare copy of the save: {}", error.what());
    }
    return true;
}
