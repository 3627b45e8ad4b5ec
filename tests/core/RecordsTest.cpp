/*
 * Checks the small rules that the rest of the game counts on: currency limits, the adding of
 * stats, rating factors, stored times and the writing of numbers. The first two need a running
 * game and use the CoreTest fixture under the name Records. The others call plain functions with
 * fixed values, chosen mostly at the edges where a rule changes.
 */
#include "core/CoreTest.h"
#include "core/Format.h"
#include "core/Rating.h"
#include "core/StatList.h"

#include <climits>

namespace {

using namespace std::chrono;
using Records = CoreTest;

TEST_F(Records, WalletStopsAtItsLimitsAndIgnoresUnknownCurrencies)
{
    // The second pass would overflow an int: INT_MAX - 1 added twice has to stop at INT_MAX, and
    // the negative sum at INT_MIN.
    for (int i = 0; i < 2; ++i) {
        Wallet().Modify(Currency::Coin, INT_MAX - 1, false);
        Wallet().Modify(Currency::Gems, INT_MIN + 1, false);
    }
    EXPECT_EQ(Wallet().Get(Currency::Coin), INT_MAX);
    EXPECT_EQ(Wallet().Get(Currency::Gems), INT_MIN);

    for (const int index : {-1, 4, 5}) {
        Wallet().Modify(index, 10, true);
        EXPECT_EQ(Wallet().Get(index), 0);
    }
}

TEST_F(Records, AddingStatsLeavesNoNumberOut)
{
    StatList& stats = *Spawn("StatList: {}")->Get<StatList>();
    // Visits the float fields by reference and skips other types at compile time. A float added to
    // StatList later is covered by itself, provided VisitFields passes it on.
    const auto forEachNumber = [&](auto visit) {
        stats.VisitFields([&](const char*, auto&... fields) {
            const auto ifNumber = [&]<class T>(T& field) {
                if constexpr (std::is_same_v<T, float>)
                    visit(field);
            };
            (ifNumber(fields), ...);
        });
    };
    forEachNumber([](float& number) { number = 3; });
    StatValues other = stats.Values();
    // Every field adds up to 3 + 3 = 6 except this one, where the lower value of 2 holds instead
    // of a sum of 5. A field that Add forgot would still be 3.
    other.damageThresholdPercentFromMaxHp = 2;

    stats.Add(other);
    forEachNumber([&](float& number) { EXPECT_EQ(number, &number == &stats.damageThresholdPercentFromMaxHp ? 2 : 6); });
}

TEST(Rating, NeverReachesZero)
{
    // The values fit 1 + r/100 for a positive rating and 100/(100 - r) for a negative one, so -100
    // halves and does not reach zero. The inverse swaps the two: 300 gives 100/400.
    EXPECT_FLOAT_EQ(RatingFactor(50), 1.5f);
    EXPECT_FLOAT_EQ(RatingFactor(-100), 0.5f);
    EXPECT_FLOAT_EQ(InverseRatingFactor(300), 0.25f);
    EXPECT_FLOAT_EQ(InverseRatingFactor(-100), 2);
}

TEST(StoredTime, CountsMarkedTicksFromTheYearOne)
{
    // Ticks last 100 nanoseconds. The 738885 days up to 2024 make 638396640000000000 of them, and
    // adding the mark of 2 to the power of 62 gives the stored number.
    const UtcTime newYear = sys_days{2024y / January / 1};
    EXPECT_EQ(ToStoredTime(newYear), "5250082658427387904");
    EXPECT_EQ(ParseStoredTime("5250082658427387904"), newYear);
    EXPECT_EQ(ToStoredTime(timeNeverSet), "0");
    EXPECT_EQ(ParseStoredTime("0"), timeNeverSet);

    // The whole text must be a number, so a trailing letter spoils it. The largest 64-bit value
    // parses as a number but is refused as a time.
    for (const char* text : {"", "soon", "5250082658427387904x", "-1", "9223372036854775807", "99999999999999999999"})
        EXPECT_FALSE(ParseStoredTime(text)) << text;
}

TEST(Texts, NumbersAreWrittenAsPlayersReadThem)
{
    // Tens are simply repeated, so 40 is XXXX and not XL, and anything below 1 is written as O.
    for (const auto& [value, text] : {std::pair{0, "O"}, {9, "IX"}, {10, "X"}, {11, "XI"}, {40, "XXXX"}, {-3, "O"}})
        EXPECT_EQ(GameSystem::GetRumNumber(value), text);
    // Shortening starts at a million and cuts instead of rounding, so 99,999,999 stays 99999K.
    for (const auto& [value, text] :
         {std::pair{999'999, "999999"}, {1'000'000, "1000K"}, {99'999'999, "99999K"}, {100'000'000, "100M"}})
        EXPECT_EQ(GameSystem::GetShortNumber(value), text);
    // Halves round away from zero, and a result of zero carries no minus sign.
    for (const auto& [value, text] : {std::pair{2.5, "3"}, {-2.5, "-3"}, {-0.4, "0"}})
        EXPECT_EQ(FormatWhole(value), text);
    // The replacement contains the searched text, so searching it again would never end.
    EXPECT_EQ(ReplaceAll("[a] and [a]", "[a]", "[a]!"), "[a]! and [a]!");
}

} // namespace
