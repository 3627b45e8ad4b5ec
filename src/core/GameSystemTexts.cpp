/*
 * Builds the hub's display texts: numerals, shortened numbers and lists of stats. `GetStatText`
 * puts each line together from a sign, a magnitude and a localized name, so it needs the
 * localization manager, while the two number methods are static and need no hub.
 */
#include "core/Format.h"
#include "core/GameSystem.h"
#include "core/LocalizationManager.h"
#include "core/StatList.h"

namespace {

constexpr std::array rumNumbers{"O", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
constexpr int highestRumNumber = 110;

std::string Magnitude(float value, StatLine::Form form)
{
    using enum StatLine::Form;
    // The sign is dropped before rounding down, so -2.7 becomes 2. Flooring the signed value would
    // give 3.
    const bool floored = form == FlooredFlat || form == FlooredPercent;
    const bool flat = form == Flat || form == FlooredFlat;
    return FormatWhole(floored ? std::floor(std::abs(value)) : std::abs(value)) + (flat ? "" : "%");
}

} // namespace

std::string GameSystem::GetRumNumber(int value)
{
    std::string tens;
    // Stops at 10 rather than 0, so that the last step always has a numeral of its own. 23 gives
    // two tens and "III", thus "XXIII"; 20 gives one ten and "X". The "O" therefore appears only
    // for 0 and for negative values, which are clamped to it.
    for (value = std::clamp(value, 0, highestRumNumber); value > 10; value -= 10)
        tens += 'X';
    return tens + rumNumbers[value];
}

std::string GameSystem::GetShortNumber(int value)
{
    // Division cuts off the rest: 250,900,000 gives "250M" and 2,500,999 gives "2500K". Anything
    // below a million, negative values included, is written in full.
    if (value >= 100'000'000)
        return fmt::format("{}M", value / 1'000'000);
    if (value >= 1'000'000)
        return fmt::format("{}K", value / 1'000);
    return std::to_string(value);
}

std::string GameSystem::GetStatText(Ref<StatList> stats) const
{
    std::string text;
    if (!stats)
        return text;

    for (const StatLine& line : StatLines()) {
        const float value = stats->Values().*line.value;
        if (value == 0 || line.form == StatLine::Form::Hidden)
            continue;

        text += fmt::format("{}{}  {}", GetPlusOrMinus(value, SignSymbol), Magnitude(value, line.form),
                            localizationManager->GetString(line.key, StringCollection::System));
        if (line.form == StatLine::Form::PercentWithWord)
            text += fmt::format(" {}", GetPlusOrMinus(value, SignWord));
        text += '\n';
    }
    return text;
}

std::string GameSystem::GetPlusOrMinus(float value, int type) const
{
    if (type == SignWord)
        return localizationManager->GetString(value >= 0 ? "stat_plus" : "stat_minus", StringCollection::System);
    // The spaces belong to the result, as `GetStatText` puts the number directly behind it. Zero
    // counts as plus.
    return value >= 0 ? "+ " : "-  ";
}
