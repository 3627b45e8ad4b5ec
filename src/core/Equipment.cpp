/*
 * Drives an item's life from locked through timed upgrades to the stats and skills of its rank.
 * SetUpgrade sets a deadline, the check on each frame compares it with UTC time, and RaiseRank
 * then lifts the rank and asks the hub to update the player and the data to save. Stats are
 * rebuilt from the rank on each request instead of being changed step by step.
 */
#include "core/Equipment.h"

#include "core/AchievementId.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/StatList.h"

namespace {

// 0.004 minutes is 0.24 seconds.
constexpr double instantUpgradeMinutes = 0.004;
constexpr int singleGainCount = 14; // Every rank after this many counts twice.

/// Drops the stats that only characters and status effects can have.
StatValues ForItems(StatValues values)
{
    values.hiddenResistDamage = 0;
    values.damageThresholdPercentFromMaxHp = 0;
    values.underCondition = false;
    return values;
}

/// Also drops what an item can have only by gaining ranks.
StatValues BaseValues(const StatValues& base)
{
    StatValues values = ForItems(base);
    values.dashBonus = 0;
    values.passiveSkillPower = 0;
    values.root = values.frozen = values.cripple = values.defencesNullified = values.shadowWarrior = false;
    return values;
}

/// Power compounds, as a percentage; all else adds up.
void AddRankGains(StatValues& values, const StatValues& gainPerRank, int rank)
{
    StatValues gain = ForItems(gainPerRank);
    // Power is taken out of the gain here, or Add would add it again on top of the growth. A gain
    // of 10 takes a power of 100 to 110 at rank 2 and 121 at rank 3.
    const float powerGrowth = 1 + std::exchange(gain.power, 0.0f) / 100;
    const int ranksGained = rank - 1;
    // Rank 15 has 14 gains; rank 17 has 16 and counts the last two twice, which makes 18.
    const int gainCount = ranksGained + std::max(0, ranksGained - singleGainCount);
    for (int i = 0; i < gainCount; ++i) {
        values.power *= powerGrowth;
        values.Add(gain);
    }
}

} // namespace

void Equipment::OnStart()
{
    if (type != ItemType::outfit && type != ItemType::achievement && !stats)
        stats = CreateObject("currentStats", object)->Add<StatList>();
}

void Equipment::Reset()
{
    upgradeStatus = UpgradeStatus::None;
    upgradeTime = Time::Utc();
    rank = defaultEquipment ? 1 : 0;
}

void Equipment::UnlockEquipment()
{
    const Ref<GameSystem> hub = GameSystem::Instance();
    if (rank <= 0) {
        // Unlocking an owned item again keeps its rank and counts nothing; only the player is
        // updated.
        rank = 1;
        if (type != ItemType::outfit)
            hub->GetData()->AchievementAddValue(AchievementId::itemsFound, 1, false);
        hub->GetData()->SetSaveTimer();
    }
    hub->UpdatePlayer(true);
}

void Equipment::RaiseRank()
{
    const Ref<GameSystem> hub = GameSystem::Instance();
    GameData& data = *hub->GetData();
    rank = std::min({rank + 1, data.GetMaxEquipmentRank(), maxRank});
    hub->UpdatePlayer(true);
    data.SetSaveTimer();
    // The value is the number of ranks above the first, so rank 5 reports 4. It is passed as a
    // level to reach, not as an amount to add.
    if (type != ItemType::outfit)
        data.AchievementAddValue(AchievementId::highestUpgrade, rank - 1, true);
}

void Equipment::SetUpgrade(std::string_view dateTimeString, bool instant, bool save)
{
    if (rank >= maxRank)
        return;

    GameData& data = *GameSystem::Instance()->GetData();
    upgradeStatus = UpgradeStatus::Running;
    // Later steps override earlier ones: the full duration first, then a readable stored time,
    // then the instant one.
    upgradeTime = MinutesFromNow(data.GetUpgradeTime(rank));
    if (const auto stored = ParseStoredTime(dateTimeString))
        upgradeTime = *stored;
    else if (!dateTimeString.empty())
        Log::Warning("The saved upgrade time of {} is no time; the upgrade starts over.", itemID);

    if (instant)
        upgradeTime = MinutesFromNow(instantUpgradeMinutes);
    if (save)
        data.SetSaveTimer();
}

void Equipment::CheckUpgradeStatus()
{
    if (upgradeStatus == UpgradeStatus::Running && Time::Utc() > upgradeTime) {
        // Leaving Running before the rank rises makes each upgrade count once, as the next frame's
        // check no longer matches.
        upgradeStatus = UpgradeStatus::Finished;
        RaiseRank();
    }
}

std::string Equipment::GetTimeLeft() const
{
    // A deadline in the past counts as zero, and 30 hours left show as 06:00:00.
    const std::chrono::hh_mm_ss left{std::max(upgradeTime - Time::Utc(), Ticks::zero()) % std::chrono::days{1}};
    return fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count());
}

float Equipment::GetTimeLeftHours() const
{
    return static_cast<float>(HoursUntil(upgradeTime));
}

std::string Equipment::GetUpgradeTimeInString() const
{
    return upgradeStatus == UpgradeStatus::Running ? ToStoredTime(upgradeTime) : "";
}

Ref<StatList> Equipment::GetStats(int value)
{
    if (type == ItemType::outfit || rankStats.empty() || !stats)
        return {};

    // Overwriting all the values first keeps the gains of an earlier call from piling up. A locked
    // item, or a rank beyond maxRank, gets these base values alone.
    stats->Values() = BaseValues(*rankStats[0]);
    stats->passiveSkill = rankStats[0]->passiveSkill;
    if (rank >= 1 && rank + value <= maxRank && rankStats.size() >= 2)
        AddRankGains(*stats, *rankStats[1], rank + value);
    return stats;
}

std::span<const Ref<Skill>> Equipment::GetWeaponSkills() const
{
    if (rank < 1 || rankStats.empty())
        return {};
    return rankStats[0]->skills;
}

Ref<Skill> Equipment::GetRuneSkill() const
{
    if (rank < 1 || rankStats.empty())
        return {};
    // Ranks beyond the list use its last entry: rank 3 with two entries reads index 1. The check
    // above keeps the index from going below 0.
    const auto& skills = rankStats[std::min<size_t>(rank, rankStats.size()) - 1]->skills;
    return skills.empty() ? Ref<Skill>{} : skills[0];
}

int Equipment::GetSkinCost() const
{
    return GameSystem::Instance()->GetData()->GetSkinGemCost(skinPriceRange);
}
