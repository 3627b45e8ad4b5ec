/*
 * Puts preferences and credentials through restarts, kills, a full disk, damaged files and rival
 * processes, then checks what is left on disk. The fixture saves many keys under one shared
 * number, the generation, so that a half-written save shows up as a mix. Where a second process is
 * needed, the parent gives up its engine and forks, and the child works on the same data folder
 * and reports through its exit status. Afterwards the parent has no engine until it calls Restart,
 * so it must not read preferences before that.
 */
#include "platform/scene/Random.h"
#include "platform/storage/Credentials.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"
#include "support/Files.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

constexpr int keyCount = 150;

class Storage : public EngineTest {
protected:
    fs::path SaveFile() const { return options.dataFolder / "preferences.db"; }

    // One flush writes the keys together, so a save cut in half would hold two numbers. Padding
    // makes the save as large as a test needs.
    static bool SaveGeneration(int generation, size_t padding = 0)
    {
        for (int i = 0; i < keyCount; ++i)
            Preferences::Get().SetInt(fmt::format("key{}", i), generation);
        Preferences::Get().SetString("padding", std::string(padding, 'x'));
        return Preferences::Get().Flush();
    }

    /// The number that all keys hold, or -1 for a mix.
    static int Generation()
    {
        const int first = Preferences::Get().GetInt("key0");
        for (int i = 0; i < keyCount; ++i)
            if (Preferences::Get().GetInt(fmt::format("key{}", i)) != first)
                return -1;
        return first;
    }

    /// Runs a game in another process, which exits with 0 when `play` returns true.
    pid_t StartOtherGame(const std::function<bool()>& play)
    {
        // The data folder admits one game at a time, so the parent has to let go of it before the
        // child starts. Both processes leave the fork without an engine.
        engine.reset();
        const pid_t child = fork();
        if (child == 0) {
            Restart();
            // _exit runs no destructors or exit handlers, so the child neither quits its engine in
            // an orderly way nor goes on with the parent's tests.
            _exit(play() ? 0 : 1);
        }
        return child;
    }

    /// Starts again on the save with these rows added, each a key and a value as SQL.
    void RestartWithRows(const std::vector<std::string>& rows)
    {
        // This flush makes sure that the file and its table exist, since OPEN_READWRITE without
        // OPEN_CREATE fails on a missing file.
        Preferences::Get().SetInt("written", 0);
        ASSERT_TRUE(Preferences::Get().Flush());
        engine.reset();
        {
            SQLite::Database database{SaveFile().native(), SQLite::OPEN_READWRITE};
            for (const std::string& row : rows)
                database.exec(fmt::format("INSERT INTO preferences VALUES ({})", row));
        }
        Restart();
    }

    bool RunOtherGame(const std::function<bool()>& play)
    {
        // A status of 0 means a normal exit with code 0; death by a signal gives another value,
        // and -1 stays if waitpid fails.
        int status = -1;
        waitpid(StartOtherGame(play), &status, 0);
        return status == 0;
    }
};

using Keyring = Storage;

TEST_F(Storage, QuittingKeepsEachValueWithItsTypeAndLeavesNoTraceOfADeletedOne)
{
    // The flush first brings this text to the disk. SQLite may leave a deleted row's bytes in
    // unused space, so the folder search below finds more than a lookup of the key would.
    Preferences::Get().SetString("gone", "hunter2");
    ASSERT_TRUE(Preferences::Get().Flush());
    // No flush follows these changes, so quitting has to write them. "007" would come back as "7"
    // if it were stored as a number.
    Preferences::Get().SetInt("int", -7);
    Preferences::Get().SetFloat("float", 0.1f);
    Preferences::Get().SetString("text", "007");
    Preferences::Get().DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::Get().GetInt("int"), -7);
    EXPECT_EQ(Preferences::Get().GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::Get().GetString("text"), "007");
    EXPECT_FALSE(FolderHolds(options.dataFolder, "hunter2"));
}

TEST_F(Storage, NumberReadsAsTheTypeAskedForAndIsWrittenBackAsItWas)
{
    // A row holds a value as SQL, its reading as each type, and the warning expected, if there is
    // one. Numbers out of range stop at the nearest limit, so 99999999999 reads as INT_MAX, while
    // text that is not wholly a number reads as 0 and NaN.
    const struct {
        const char* sql;
        int whole;
        float real;
        const char* text;
        const char* says;
    } cases[] = {
        {"7636", 7636, 7636, "7636", nullptr},
        {"'7636'", 7636, 7636, "7636", nullptr},
        {"7636.0", 7636, 7636, "7636", nullptr},
        {"'-2'", -2, -2, "-2", nullptr},
        {"99999999999", INT_MAX, 1e11f, "99999999999", "of 99999999999 is beyond what the game holds"},
        {"-1e300", INT_MIN, -FLT_MAX, "-1e+300", "of -1e+300 is beyond what the game holds"},
        {"0.5", 0, 0.5f, "0.5", "is no whole number"},
        {"' 7 '", 7, 7, " 7 ", nullptr},
        {"'+7'", 7, 7, "+7", nullptr},
        {"'+-7'", 0, NAN, "+-7", "is no whole number"},
        {"'7 coins'", 0, NAN, "7 coins", "is no whole number"},
        {"'0x1D'", 0, NAN, "0x1D", "is no whole number"},
        {"'nan'", 0, NAN, "nan", "is no whole number"},
    };
    std::vector<std::string> rows;
    for (size_t i = 0; i < std::size(cases); ++i)
        rows.push_back(fmt::format("'key{}', {}", i, cases[i].sql));
    RestartWithRows(rows);

    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.sql);
        const std::string key = fmt::format("key{}", i);
        EXPECT_EQ(Preferences::Get().GetInt(key), c.whole);
        EXPECT_THAT(Preferences::Get().GetFloat(key), testing::NanSensitiveFloatEq(c.real));
        EXPECT_EQ(Preferences::Get().GetString(key), c.text);
        // Where no warning is expected, the text sought is "saved key1 " and must be absent.
        // Without the space at its end, it would also match the warning about key10.
        EXPECT_EQ(Logged(fmt::format("saved {} {}", key, c.says ? c.says : "")) > 0, c.says != nullptr);
    }

    // The value was 0 since RestartWithRows, so there is a change to flush. key4 was read above as
    // INT_MAX, yet the file must still hold the full number: the limit applies to reading, not to
    // what is stored.
    Preferences::Get().SetInt("written", 1);
    ASSERT_TRUE(Preferences::Get().Flush());
    SQLite::Database database{SaveFile().native()};
    EXPECT_EQ(database.execAndGet("SELECT value FROM preferences WHERE key = 'key4'").getInt64(), 99999999999);
}

TEST_F(Storage, BytesThatAreNoTextAreMendedSoThatOnlyTextIsWrittenBack)
{
    // SQLite columns are not bound to one type, so keys and values can be blobs. Bytes that are no
    // UTF-8 text become replacement characters: x'c3' opens a two-byte character whose second byte
    // is missing, which gives one.
    RestartWithRows({"'name', x'00ff'", "'word', 'caf' || x'c3'", "'plain', x'616263'", "x'6b6579ff', 1"});
    EXPECT_EQ(Preferences::Get().GetString("name"), "\uFFFD\uFFFD");
    EXPECT_EQ(Preferences::Get().GetString("word"), "caf\uFFFD");
    EXPECT_EQ(Preferences::Get().GetString("plain"), "abc");
    EXPECT_EQ(Preferences::Get().GetInt("key\uFFFD"), 1);
    for (const char* says : {"saved name holds bytes that are not text", "saved key holds bytes that are not text"})
        EXPECT_TRUE(FolderHolds(options.dataFolder, says)) << says;

    Preferences::Get().SetInt("written", 1);
    ASSERT_TRUE(Preferences::Get().Flush());
    SQLite::Database database{SaveFile().native()};
    const char* blobs = "SELECT count(*) FROM preferences WHERE typeof(key) = 'blob' OR typeof(value) = 'blob'";
    EXPECT_EQ(database.execAndGet(blobs).getInt(), 0);
    EXPECT_EQ(database.execAndGet("SELECT value FROM preferences WHERE key = 'name'").getString(), "\uFFFD\uFFFD");
}

TEST_F(Storage, KillDuringAFlushLeavesAWholeState)
{
    RandomStream delays{1};
    int last = 0;
    for (int kills = 0; kills < 100; ++kills) {
        const pid_t child = StartOtherGame([] {
            while (SaveGeneration(Generation() + 1)) {
            }
            return false;
        });
        usleep(delays.Int(0, 30'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Restart();
        // A mix reads as -1 and a lost flush as a smaller number, and both fall below last. An
        // equal number is fine, since the child may die before its first flush is done.
        ASSERT_GE(Generation(), last);
        last = Generation();
    }
    EXPECT_EQ(Logged("damaged"), 0);
}

TEST_F(Storage, FullDiskFailsTheFlushAndKeepsTheOldState)
{
    ASSERT_TRUE(SaveGeneration(1));
    EXPECT_TRUE(RunOtherGame([] {
        // A write beyond RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignored,
        // it lets the write fail with an error, as on a full disk. 200'000 bytes of padding cannot
        // fit under a limit of 50'000, which binds the child alone.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{50'000, 50'000};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0 && !SaveGeneration(2, 200'000);
    }));
    Restart();
    EXPECT_EQ(Generation(), 1);
}

TEST_F(Storage, DamagedSaveIsSetAsideAndTheLastGoodCopyUsed)
{
    // SQLite takes an empty file for a valid empty database, so the second case does not show as a
    // failed open. 5000 is no multiple of a SQLite page size, so the third file ends inside a
    // page.
    const std::function<void()> damages[] = {[&] { std::ofstream{SaveFile()} << "this is no database"; },
                                             [&] { fs::resize_file(SaveFile(), 0); },
                                             [&] { fs::resize_file(SaveFile(), 5000); }};
    int generation = 0;
    for (const auto& damage : damages) {
        ASSERT_TRUE(SaveGeneration(++generation));
        engine.reset();
        damage();
        const auto damagedSize = fs::file_size(SaveFile());
        Restart();
        EXPECT_EQ(Generation(), generation);
        // Earlier damaged files stay, and the number counts up: the third round looks for
        // damaged-3 with 5000 bytes.
        EXPECT_EQ(fs::file_size(fmt::format("{}.damaged-{}", SaveFile().native(), generation)), damagedSize);
    }
    EXPECT_TRUE(FolderHolds(options.dataFolder, "last good copy"));
}

TEST_F(Storage, SaveThatCannotBeWrittenRefusesTheStartAndIsLeftAsItIs)
{
    ASSERT_TRUE(SaveGeneration(1));
    engine.reset();
    // Comparing two of these looks shows whether a refused start created, removed or rewrote
    // something in the folder.
    const auto look = [&] {
        std::map<fs::path, std::pair<uintmax_t, fs::file_time_type>> files;
        for (const fs::directory_entry& entry : fs::directory_iterator{options.dataFolder})
            files[entry.path().filename()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
        return files;
    };

    // As root, the game is played by nobody, and the files made read-only belong to root.
    const bool asRoot = geteuid() == 0;
    const uid_t nobody = 65534;
    const auto giveTo = [&](const fs::path& path, uid_t owner) {
        if (asRoot) {
            ASSERT_EQ(chown(path.c_str(), owner, owner), 0);
        }
    };
    if (asRoot)
        fs::permissions(options.dataFolder.parent_path(), fs::perms::owner_all | fs::perms::others_exec);
    giveTo(options.dataFolder, nobody);
    for (const fs::directory_entry& entry : fs::directory_iterator{options.dataFolder})
        giveTo(entry.path(), nobody);

    const struct {
        const char* file;
        bool folder;
        const char* says;
    } cases[] = {{"preferences.db", false, "cannot write the save"},
                 {"preferences.spare.db", false, "cannot write the save"},
                 {"preferences.db", true, "it is a folder"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = options.dataFolder / c.file;
        const fs::path aside = file.native() + ".aside";
        if (c.folder) {
            fs::rename(file, aside);
            fs::create_directory(file);
        } else {
            giveTo(file, 0);
            fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }

        const auto before = look();
        int status = -1;
        // StartOtherGame does not fit here, as its child starts an engine before play runs, and
        // that start is what is tested. The child exits with 0 for a refusal that names file and
        // reason, 1 for a start that went through, 2 for another message and 3 if it cannot drop
        // root.
        const pid_t child = fork();
        if (child == 0) {
            // The group goes first, since after setuid the process may no longer change it. Root
            // itself would not be stopped by a read-only file.
            if (asRoot && (setgid(nobody) != 0 || setuid(nobody) != 0))
                _exit(3);
            try {
                Engine refused{options};
            } catch (const std::runtime_error& error) {
                const std::string message = error.what();
                _exit(message.find(file.native()) != std::string::npos && message.find(c.says) != std::string::npos
                          ? 0
                          : 2);
            }
            _exit(1);
        }
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(look(), before);

        if (c.folder) {
            fs::remove(file);
            fs::rename(aside, file);
        } else {
            giveTo(file, nobody);
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        }
    }

    Restart();
    EXPECT_EQ(Generation(), 1);
}

TEST_F(Storage, SecondGameOnTheSameFolderRefusesToStart)
{
    EXPECT_THAT([&] { Engine second{options}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another game")));
}

TEST_F(Storage, WithoutAKeyringTheSecretStaysInMemory)
{
    options.useKeyring = true;
    EXPECT_TRUE(RunOtherGame([this] {
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
        Credentials::Get().Store("password", "hunter2");
        Credentials::Get().Store("other", "hunter3");
        return Credentials::Get().Read("password") == "hunter2" && Logged("No keyring") == 1;
    }));
    EXPECT_FALSE(FolderHolds(options.dataFolder, "hunter"));
}

// CTest runs this one inside tests/platform/with-keyring.
TEST_F(Keyring, SecretIsStoredReadByASecondProcessAndDeleted)
{
    if (!std::getenv("THROWAWAY_KEYRING"))
        GTEST_SKIP() << "needs with-keyring";

    options.useKeyring = true;
    // The comma drops what Store returns, so this step tells just that the child came through.
    // Reading in a process of its own then shows that the secret did not merely stay in memory.
    EXPECT_TRUE(RunOtherGame([] { return Credentials::Get().Store("password", "hunter2"), true; }));
    EXPECT_TRUE(RunOtherGame([] { return Credentials::Get().Read("password") == "hunter2"; }));
    EXPECT_FALSE(FolderHolds(options.dataFolder, "hunter2"));
    EXPECT_TRUE(RunOtherGame([] { return Credentials::Get().Delete("password"), true; }));
    EXPECT_TRUE(RunOtherGame([] { return Credentials::Get().Read("password").empty(); }));
}

} // namespace
