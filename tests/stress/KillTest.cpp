#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/ResourceList.h"
#include "support/GameTest.h"
#include "support/Trials.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

constexpr int mixed = -1;
constexpr int longestLifeMicroseconds = 20'000;

/// Each save gives the wallet, the play time and all achievements one number, its generation.
class Kills : public GameTest {
protected:
    static void Save(int generation)
    {
        for (int currency = 0; currency < Currency::Count; ++currency)
            Wallet().Modify(currency, generation, true);
        for (const Ref<Equipment>& achievement : Data().GetAchievements())
            achievement->rank = generation;
        Data().play_time = generation;
        Data().SaveGame();
    }

    int LoadGeneration()
    {
        Restart();
        Data();
        RunFrames();

        const int generation = static_cast<int>(Data().play_time);
        bool whole = Logged("damaged") == 0;
        for (int currency = 0; currency < Currency::Count; ++currency)
            whole = whole && Wallet().Get(currency) == generation;
        for (const Ref<Equipment>& achievement : Data().GetAchievements())
            whole = whole && achievement->rank == generation;
        return whole ? generation : mixed;
    }

    /// Tells the generation that it has found, and then each that it has saved.
    [[noreturn]] void SaveForever(int pipe)
    {
        for (int generation = LoadGeneration(); write(pipe, &generation, sizeof generation) > 0;)
            Save(++generation);
        _exit(EXIT_FAILURE);
    }
};

TEST_F(Kills, EachStartAfterOneHasTheStateOfACompletedSave)
{
    engine.reset();
    int completed = 0;
    for (const int seed : TrialSeeds(10)) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0)
            SaveForever(ends[1]);
        close(ends[1]);

        int found = mixed;
        std::ignore = read(ends[0], &found, sizeof found);
        usleep(RandomStream(seed).Int(0, longestLifeMicroseconds));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        // The save that the kill before had cut into may have been completed, but not yet told of.
        ASSERT_THAT(found, testing::AnyOf(completed, completed + 1)) << "seed " << seed;
        for (completed = found; read(ends[0], &completed, sizeof completed) > 0;) {
        }
        close(ends[0]);
    }
    EXPECT_THAT(LoadGeneration(), testing::AnyOf(completed, completed + 1));
}

} // namespace
