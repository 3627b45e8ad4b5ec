/*
 * Pays out the loot of a room: currencies are rolled first, then perhaps an item that the player
 * does not own yet. Each step reports a rarity, the item's replacing that of the currencies, and
 * the loot point is activated with the result. Currency gains are also tallied by rank until
 * ShowResourceGain logs and clears them.
 */
#include "combat/Character.h"
#include "core/AchievementId.h"
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/Lists.h"
#include "core/LootTable.h"
#include "core/Numbers.h"
#include "core/Overload.h"
#include "core/ResourceList.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "world/LootPoint.h"

namespace {

constexpr std::array healChargeRanks{3, 6, 9};

// The roll starts at 0.01 rather than 0, so a chance of 0 never succeeds, while 100 always does.
bool RollChance(float percent)
{
    return Random::Float(0.01f, 100) <= percent;
}

} // namespace

void GameData::GetLoot(Ref<LootPoint> lootPoint, int lootTableIndex, int rank, int dangerLevel, bool boss)
{
    if (!lootPoint)
        return;

    int rarity = RollCurrencies(*lootPoint, rank, dangerLevel, boss);
    if (const Ref<Equipment> item = DrawNewItem(lootTableIndex, boss))
        rarity = GiveItem(*lootPoint, *item);
    // Of the bosses, only those of ranks 3, 6 and 9 give the overload, and only when one is set
    // and the loot point has a player.
    if (boss && std::ranges::count(healChargeRanks, rank) > 0 && healChargeOverload && lootPoint->player)
        lootPoint->player->AddOverload(healChargeOverload);

    Log::Info("loot rarity - {}", rarity);
    lootPoint->SetActive(rarity);
    ++roomsCleared;
    SaveGame();
}

// A boss room swaps the whole danger term for a flat bonus, so the danger level has no effect
// there. Otherwise, with a base of 1, 0.1 for each level and a general modifier of 2, danger level
// 3 gives 1 + 0.1 * 3 * 2 = 1.6. lootAmountGeneralModifier scales just the danger part,
// lootAmountGeneralMod the whole product.
float GameData::LootFactor(const LootPoint& lootPoint, int dangerLevel, bool boss) const
{
    const float danger =
        lootAmountDangerLevelModifierEach * static_cast<float>(dangerLevel) * lootAmountGeneralModifier;
    const float room = boss ? lootBossBonusStandart : lootAmountDangerLevelModifierBase + danger;
    const float player = lootPoint.player ? lootPoint.player->GetResourceBonus() : 1;
    const float difficulty = current_difficulty > 0 ? lootDifficultyBonusStandart : 1;
    return room * player * lootAmountGeneralMod * difficulty;
}

// Returns 0 when the rank is too low or the chance fails. For a resource required from rank 2,
// rank 4 is two above: a rank bonus of 1.5 gives a growth of 2.25, and with factor 2, a base drop
// of 10 and luck 1 the amount is 45.
int GameData::RollAmount(int resource, int rank, float factor, bool boss) const
{
    const int ranksAbove = rank - lootResourceRankRequirementStandart[resource];
    const auto& chances = boss ? lootResourceDropChanceBossStandart : lootResourceDropChanceRegularStandart;
    if (ranksAbove < 0 || !RollChance(static_cast<float>(chances[resource])))
        return 0;

    const float growth = std::pow(lootRankBonusStandart, static_cast<float>(ranksAbove));
    const float luck = Random::Float(1, lootResourceRandomAmountBonusStandart);
    const float amount = growth * factor * lootResourceDropStandart[resource] * luck;
    // A small positive amount such as 0.4 would truncate to 0 and look like no drop, so it is
    // raised to 1.
    return amount > 0 ? std::max(1, TruncateToInt(amount)) : 0;
}

int GameData::RollCurrencies(LootPoint& lootPoint, int rank, int dangerLevel, bool boss)
{
    const float factor = LootFactor(lootPoint, dangerLevel, boss);
    int rarity = LootRarity::Nothing;
    for (int resource = 0; resource < lootResourceCount; ++resource) {
        const int amount = RollAmount(resource, rank, factor, boss);
        if (amount == 0)
            continue;

        // Loot arrays count resources from 0, whereas balances are indexed by currency, so
        // resource 0 is the coin.
        const int currency = Currency::Coin + resource;
        resources->Modify(currency, amount, false);
        if (currency == Currency::Coin)
            AchievementAddValue(AchievementId::coinsLooted, amount, false);
        // The last drop decides. Coins come first in the loop, so a later currency replaces their
        // rarity and coins never hide a rarer find.
        rarity = currency == Currency::Coin ? LootRarity::Coins : LootRarity::RareCurrency;
        lootPoint.lootAmount[resource] = amount;
        RecordGain(resource, rank, amount);
    }
    return rarity;
}

Ref<Equipment> GameData::DrawNewItem(int lootTableIndex, bool boss) const
{
    const Ref<LootTable> table = EntryOrNone(lootTables, lootTableIndex);
    if (!table || !RollChance(boss ? table->dropChanceBoss : table->dropChanceRegular))
        return {};

    // The drop chance is rolled once, whatever the number of draws. With 2 rerolls a boss gets up
    // to 3 draws, and the first item not yet owned ends them; if all are owned, nothing is given.
    const int draws = boss ? table->lootRerolls + 1 : 1;
    for (int draw = 0; draw < draws; ++draw) {
        const std::string id = table->GetEquipmentID(true);
        for (const Ref<Equipment>& item : {FindItem(weapons, id), FindItem(artefacts, id)})
            if (item && item->rank <= 0)
                return item;
    }
    return {};
}

int GameData::GiveItem(LootPoint& lootPoint, Equipment& item)
{
    const bool weapon = item.type == ItemType::weapon;
    lootPoint.lootAmount[weapon ? LootPoint::weaponSlot : LootPoint::artefactSlot] = 1;
    lootPoint.equipment = item;
    // This raises only the record. The live item is handled by UnlockEquipment, and its rank is
    // what the SaveGame at the end of GetLoot copies over the record.
    SetItemData(item.itemID, 1, "", false);
    item.UnlockEquipment();
    return weapon ? LootRarity::Weapon : LootRarity::Artefact;
}

void GameData::RecordGain(int resource, int rank, int amount)
{
    // Resources beyond the tally are still paid out by RollCurrencies but not counted here.
    if (resource >= gainResourceCount)
        return;

    // Higher ranks share the last column, so that the totals stay right.
    int& gain = currentResourceGain[resource][std::clamp(rank, 1, gainRankCount) - 1];
    gain = SaturatingAdd(gain, amount);
}

void GameData::ShowResourceGain()
{
    for (int resource = 0; resource < gainResourceCount; ++resource) {
        std::string byRank;
        int total = 0;
        for (int column = 0; column < gainRankCount; ++column) {
            // Reading a gain also zeroes it, so the next call reports only what was gained since
            // this one.
            const int gain = std::exchange(currentResourceGain[resource][column], 0);
            byRank += fmt::format("{}- {} | ", column + 1, gain);
            total = SaturatingAdd(total, gain);
        }
        currentResourceGainTotal[resource] = total;
        Log::Info("Resource {} Gained By Ranks: {} Total Amount - {}", resource, byRank, total);
    }
}

// The gain tallies are not touched here, as ShowResourceGain clears them.
void GameData::ResetGameStats()
{
    sessionWin = false;
    roomsCleared = 0;
    sessionTimePlayed = 0;
}
