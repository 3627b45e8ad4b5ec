/*
 * Answers what an upgrade or a rush costs and whether an item can be bought, upgraded or rushed.
 * Each call reads the shared game data and the item afresh, so an answer holds only until either
 * changes.
 */
#include "interface/Prices.h"

#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/Numbers.h"
#include "core/ResourceList.h"

namespace {

/// Far more than the moment that a rushed upgrade still takes.
constexpr float shortestRushHours = 0.0005f;

GameData& Data()
{
    return *GameSystem::Instance()->GetData();
}

} // namespace

int Balance(int currency)
{
    return Data().GetResources()->Get(currency);
}

// The fraction is dropped: an amount of 15 at factor 0.5 is charged as 7.
int ScaledCost(int amount, float factor)
{
    return TruncateToInt(static_cast<float>(amount) * factor);
}

// The lower of the two caps decides: an item with `maxRank` 10 stops at 5 while the game's current
// maximum is 5.
bool IsAtTopRank(const Equipment& item)
{
    return item.rank >= item.maxRank || item.rank >= Data().currentMaxEquipmentRank;
}

float UpgradeCostFactor(const Equipment& item)
{
    return item.type == ItemType::weapon ? Data().weaponCostModifier : 1;
}

// The cost is looked up by the rank the item has now, not the one it would reach. Without a cost
// entry the price is 0, so CanAffordUpgrade says yes; the rank cap has to be asked about
// separately.
int UpgradePrice(const Equipment& item, int currency)
{
    const Ref<ResourceList> cost = Data().GetCost(item.rank);
    return cost ? ScaledCost(cost->Get(currency), UpgradeCostFactor(item)) : 0;
}

bool CanAffordUpgrade(const Equipment& item)
{
    for (int currency = 0; currency < Currency::Count; ++currency)
        if (Balance(currency) < UpgradePrice(item, currency))
            return false;
    return true;
}

bool CanRush(const Equipment& item)
{
    // The threshold equals 1.8 seconds, so an upgrade with 1 second left can't be rushed.
    return item.upgradeStatus == UpgradeStatus::Running && item.GetTimeLeftHours() > shortestRushHours;
}

int RushPrice(const Equipment& item)
{
    return Data().GetUpgradeGemCost(item.GetTimeLeftHours());
}

bool IsForSale(const Equipment& outfit)
{
    return outfit.rank < 1 && !outfit.secretSkin;
}
