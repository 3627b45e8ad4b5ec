/*
 * Treats an achievement's rank as its counter and derives level, progress and points from it on
 * demand, so no level has to be kept in step. Both ways of changing the counter end in
 * SetProgress, which passes the item to the game data and announces a new level.
 */
#include "core/Equipment.h"
#include "core/Format.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/LocalizationManager.h"
#include "core/Numbers.h"
#include "interface/ActionHud.h"

#include <numeric>

namespace {

int SumOfFirst(const std::vector<int>& values, std::ptrdiff_t count)
{
    // Clamping lets callers pass a negative count, which sums to 0, or one past the end, which
    // sums the whole list.
    const auto end = values.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(values));
    return std::accumulate(values.begin(), end, 0, SaturatingAdd);
}

} // namespace

int Equipment::GetPreviousTotalValues(int level) const
{
    return SumOfFirst(achievementValues, level);
}

int Equipment::GetAchievementLevel() const
{
    // Searches down from the top level. With steps of 10, 20 and 30 the totals are 10, 30 and 60,
    // so a counter of 35 gives level 2 and a progress of 5.
    int level = static_cast<int>(achievementValues.size());
    while (level > 0 && rank < GetPreviousTotalValues(level))
        --level;
    return level;
}

int Equipment::GetCurrentAchievementValue() const
{
    return rank - GetPreviousTotalValues(GetAchievementLevel());
}

int Equipment::GetAchievementPoints() const
{
    return SumOfFirst(achievementPoints, GetAchievementLevel());
}

int Equipment::GetTotalAchievementPoints() const
{
    return SumOfFirst(achievementPoints, std::ssize(achievementPoints));
}

std::string Equipment::GetAchievementName() const
{
    return Localize(itemName, StringCollection::Names);
}

std::string Equipment::GetAchievementDescription(int level) const
{
    const std::string& text = Localize(itemName, StringCollection::Descriptions);
    if (achievementValues.empty())
        return text;

    const int lastIndex = static_cast<int>(achievementValues.size()) - 1;
    // The level reached is also the index of the next one to reach; at the top it stays on the
    // last entry.
    const int index = std::min(level < 0 ? GetAchievementLevel() : level, lastIndex);
    const int value = achievementValues[index] + (achievementSpecial == "showValueIncremented" ? index : 0);
    const std::string& circle = Localize(fmt::format("circle{}", index + 1), StringCollection::System);
    return ReplaceAll(ReplaceAll(text, "[value]", std::to_string(value)), "[circle]", circle);
}

void Equipment::AddValueAchievement(int value)
{
    SetProgress(SaturatingAdd(rank, value));
}

void Equipment::SetValueAchievement(int value)
{
    SetProgress(std::max(rank, value));
}

void Equipment::SetProgress(int value)
{
    const Ref<GameSystem> hub = GameSystem::Instance();
    // Must be read before the counter changes, since the level is computed from it.
    const int levelBefore = GetAchievementLevel();
    rank = value;
    hub->GetData()->UpdateAchievementData(this);
    if (GetAchievementLevel() <= levelBefore)
        return;

    achieved = true;
    if (const Ref<ActionHud> hud = hub->GetHud())
        hud->SetAchievementPopup(this);
}
