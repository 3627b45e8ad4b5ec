/*
 * Damages saved games and checks that the game can still be played and its store still be read as
 * text. `SetUp` makes one rich, sound save and lists its keys; each trial works on a copy in a
 * folder of its own. One test replaces or deletes values through SQL, so the database stays valid
 * while its contents make no sense. The other overwrites bytes of the database file itself, and
 * plays only if the store comes back with something other than the sound values or nothing. `Play`
 * and `StoredValues` both write to the save before `HoldsOnlyText` looks at it.
 */
#include "combat/Character.h"
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/SaveKeys.h"
#include "harness/Saves.h"
#include "harness/Session.h"
#include "interface/ActionHud.h"
#include "platform/scene/Log.h"
#include "platform/scene/PlainText.h"
#include "platform/storage/Preferences.h"
#include "stress/Ordeal.h"
#include "stress/Shortcuts.h"
#include "support/Files.h"
#include "support/Trials.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

/// As SQL. The long texts are stored times: the first and the last that exist, and what lies beyond them.
constexpr std::string_view oddValues[] = {"0",
                                          "1",
                                          "-1",
                                          "2",
                                          "7",
                                          "99",
                                          "9999",
                                          "2147483647",
                                          "2147483646",
                                          "-2147483648",
                                          "9223372036854775807",
                                          "99999999999",
                                          "0.5",
                                          "7636.0",
                                          "1e-40",
                                          "1e38",
                                          "1e300",
                                          "-9e999",
                                          "NULL",
                                          "''",
                                          "'tedge'",
                                          "'7636'",
                                          "'1e300'",
                                          "x'00ff'",
                                          "'{}%n<b>'",
                                          "x'ff00c3'",
                                          "hex(zeroblob(20000))",
                                          "'4611686018427387905'",
                                          "'7767064994427387903'",
                                          "'9223372036854775807'",
                                          "'-9223372036854775808'"};

class DamagedSave : public testing::Test {
protected:
    /// A save of a player who has come far, with an upgrade under way.
    void SetUp() override
    {
        // The session is a temporary that ends with this statement, so the database is closed
        // again before it is read below.
        Session{{.dataFolder = sound.path}}.PrepareSave([](GameData& data) {
            GiveBestGear(data);
            data.GetWeapons().front()->SetRank(3);
            data.GetWeapons().front()->SetUpgrade("", false, false);
            data.SetNextRewardAdTime();
        });

        const SQLite::Database database{sound.path / "preferences.db"};
        // Taken from the store itself, so that a key newly added to the game is damaged without a
        // change here.
        for (SQLite::Statement rows{database, "SELECT key FROM preferences"}; rows.executeStep();)
            keys.push_back(rows.getColumn(0));
    }

    /// Returns what it did, as SQL.
    std::string MutateValues(RandomStream& random, const fs::path& folder) const
    {
        std::string changes;
        // Sets how dense the damage is for the whole save: about every second, fifth or twentieth
        // key. Light damage lets the game get further before it meets an odd value.
        const int oneIn = Pick(random, std::array{2, 5, 20});
        for (const std::string& key : keys) {
            // The id is always left as it is.
            if (key == SaveKey::id || random.Int(0, oneIn) > 0)
                continue;
            const bool lost = random.Int(0, 10) == 0;
            changes += lost ? "DELETE FROM preferences" : "UPDATE preferences SET value = ";
            // For a key `k` this completes either `DELETE FROM preferences WHERE key = 'k'` or,
            // say, `UPDATE preferences SET value = 1e38 WHERE key = 'k'`. The values are SQL
            // already, so they are not quoted here.
            changes += fmt::format("{} WHERE key = '{}';\n", lost ? "" : Pick(random, oddValues), key);
        }
        // Opened without the flag to create it, so a missing database throws instead of being
        // replaced by an empty one.
        SQLite::Database{folder / "preferences.db", SQLite::OPEN_READWRITE}.exec("BEGIN;" + changes + "COMMIT");
        return changes;
    }

    /// Everything that the store holds after the platform has started, and has written once more.
    std::string StoredValues(const fs::path& folder) const
    {
        const Log log{folder / "game.log", false};
        Preferences store{folder};
        std::string values;
        // Only keys of the sound save are looked up. An empty result therefore means that none of
        // them is left, as after a fresh start.
        for (const std::string& key : keys)
            if (store.HasKey(key))
                values += fmt::format("{}={}{};", key, store.GetFloat(key), store.GetString(key));
        // Comes after the values are gathered. A store that can be read but not written makes
        // `Flush` fail, which throws.
        store.SetInt("written", store.GetInt("written") + 1);
        if (!store.Flush())
            throw std::runtime_error("the save can no longer be written");
        return values;
    }

    /// True when another tool can read every key and every value that is no number as text.
    static bool HoldsOnlyText(const fs::path& folder)
    {
        const SQLite::Database database{folder / "preferences.db"};
        for (SQLite::Statement rows{database, "SELECT key, value FROM preferences"}; rows.executeStep();) {
            for (const int column : {0, 1}) {
                const SQLite::Column value = rows.getColumn(column);
                const std::string text = value.getString();
                // Numbers pass. A text has to be plain up to its last byte, so its plain length
                // must equal its whole size.
                if (value.isBlob() || (value.isText() && PlainTextLength(text) != text.size())) {
                    fmt::print(stderr, "the save holds bytes that are not text: {}\n", rows.getColumn(0).getString());
                    return false;
                }
            }
        }
        return true;
    }

    /// True when the base, its screens and the start of a run can be played without a fault.
    static bool Play(const fs::path& folder)
    {
        Session session{{.dataFolder = folder}};
        if (!JumpToBase(session))
            return false;

        OpenEveryScreen(session, [] {});
        Session::Hud()->MenuAction(MenuCode::OpenInventory);
        // The save was prepared with an upgrade under way, so this list has to cope with its
        // damaged values.
        Session::Hud()->SetItemIndex(ActionHud::upgradeList, 0, {});
        session.Frame();
        SkipLevel(session);
        // Has the game write its state back, so the check for text afterwards also covers what it
        // made of the odd values.
        Session::Data()->SaveGame();

        // Odd values may load without an error and still leave a hero without a first skill or
        // without health.
        const bool armed = Session::Hero()->SkillAt(0) && Session::Hero()->health > 0;
        if (!armed)
            fmt::print(stderr, "the hero cannot fight\n");
        return armed && session.Errors() == 0;
    }

    // Damage is done only to copies of this folder, so each trial starts from the same save.
    TemporaryFolder sound;
    std::vector<std::string> keys;
};

TEST_F(DamagedSave, ValuesThatMakeNoSenseLeaveAGameThatCanBePlayed)
{
    for (const int seed : TrialSeeds(6)) {
        RandomStream random(seed);
        const TemporaryFolder folder;
        fs::copy(sound.path, folder.path);
        // The damage is done while the message is being built, so this line has to stay between
        // the copying and the playing. A failure then shows the SQL that led to it.
        SCOPED_TRACE(fmt::format("seed {}\n{}", seed, MutateValues(random, folder.path)));
        // `Play` has ended its session by the time the database is opened for the check.
        ExpectToSurvive([&] { return Play(folder.path) && HoldsOnlyText(folder.path); });
    }
}

TEST_F(DamagedSave, BrokenBytesLeaveAGameThatCanBePlayedAndSaved)
{
    // This writes the counter into the sound save as well, before any copy is made. The counter is
    // not among the listed keys, so it does not affect the comparison.
    const std::string soundValues = StoredValues(sound.path);
    for (const int seed : TrialSeeds(30)) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        RandomStream random(seed);
        const TemporaryFolder folder;
        fs::copy(sound.path, folder.path);

        const auto damage = [&](std::string_view from, std::string_view to) {
            std::string bytes = ReadFile(sound.path / from);
            // Spread over a whole file, the few changes would seldom hit its first bytes, so some
            // trials keep to those.
            const int reach =
                Pick(random, std::array{100, 4096, static_cast<int>(bytes.size())}); // Header, schema, all.
            for (int changes = random.Int(1, 6); changes > 0; --changes) {
                const int place = random.Int(0, reach);
                // The new byte may happen to equal the old one, so a trial can leave the file
                // unchanged.
                bytes[place] = static_cast<char>(random.Int(0, 256));
            }
            if (random.Int(0, 10) == 0)
                MutateBytes(random, bytes);
            WriteFile(folder.path / to, bytes);
        };
        damage("preferences.db", "preferences.db");
        // These get damaged bytes of the main database under the names of the spare copy and of
        // SQLite's own side files, so the store may find companions that do not belong to it.
        for (const char* other : {"preferences.spare.db", "preferences.db-journal", "preferences.db-wal"})
            if (random.Int(0, 5) == 0)
                damage("preferences.db", other);

        // Most damage is mended or ends in a fresh start, and then there is nothing new to learn from playing.
        ExpectToSurvive([&] {
            // Has to come first: it starts the store on the damaged files and writes once, and the
            // check for text then looks at the result.
            const std::string values = StoredValues(folder.path);
            return HoldsOnlyText(folder.path) && (values == soundValues || values.empty() || Play(folder.path));
        });
    }
}

} // namespace
