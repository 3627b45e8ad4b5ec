/*
 * Draws groups of enemy templates at random from pools, in numbers chosen by the danger level.
 * ReadData fills the fields and then checks the counts that GetEnemyList later draws by.
 */
#include "world/FightScene.h"

#include "combat/Character.h"
#include "platform/content/DataReader.h"
#include "platform/content/RequireAtMost.h"
#include "platform/scene/Random.h"

namespace {

constexpr int mostEnemiesOfAKind = 50;

/// A count with a fraction is rounded up.
void Draw(std::vector<Ref<Character>>& group, const std::vector<Ref<Character>>& pool, float count)
{
    if (pool.empty())
        return;
    // A count of 2.3 runs for i = 0, 1 and 2 and so draws 3; 0 or less draws none. The same
    // template can come up more than once.
    for (int i = 0; static_cast<float>(i) < count; ++i)
        group.push_back(Random::Pick(pool));
}

} // namespace

void FightScene::ReadData(const DataNode& node, DataReader& reader)
{
    reader.ReadFields(*this, node);
    for (const Vec3& counts : dangerLevelEnemyCount)
        RequireAtMost(node, "dangerLevelEnemyCount", std::max({counts.x, counts.y, counts.z}), mostEnemiesOfAKind);
}

std::vector<Ref<Character>> FightScene::GetEnemyList(int dangerLevel) const
{
    std::vector<Ref<Character>> group;
    if (dangerLevel >= 0 && !dangerLevelEnemyCount.empty()) {
        // With 3 entries, level 7 uses index 2. A negative level draws from no pool, but bosses
        // can still join.
        const Vec3& counts = dangerLevelEnemyCount[std::min<size_t>(dangerLevel, dangerLevelEnemyCount.size() - 1)];
        Draw(group, normalEnemies, counts.x);
        Draw(group, strongEnemies, counts.y);
        Draw(group, eliteEnemies, counts.z);
    }
    if (bossBattle)
        group.insert(group.end(), bossEnemies.begin(), bossEnemies.end());
    return group;
}
