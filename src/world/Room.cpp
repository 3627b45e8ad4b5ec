/*
 * Prepares a room of a level and runs its fight. SetRoom stores the fight data and picks the walls
 * from the room's rotation, so the room must already be turned when it is called. SetFight later
 * closes the entrance and, if there is someone to fight, raises the alarm, spawns the enemies with
 * one shared loot point and sets the dialog stage. It needs `level`, which SetRoom does not
 * assign.
 */
#include "world/Room.h"

#include "combat/Character.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/Show.h"
#include "platform/content/Content.h"
#include "platform/scene/Random.h"
#include "world/FightScene.h"
#include "world/Level.h"
#include "world/LootPoint.h"
#include "world/Templates.h"

void Room::SetRoom(Ref<FightScene> fight, int circleIndex, int danger, int lootTable)
{
    fightScene = fight;
    circle = circleIndex;
    dangerLevel = danger;
    lootTableIndex = lootTable;
    currentRotation = std::max(ToEuler(object->LocalRotation()).y, 0.0f);

    for (const auto* walls : {&wallsNorth, &wallsEast, &wallsSouth, &wallsWest})
        ShowAll(*walls, false);
    ShowAll(WallsForHeading(), true);
    Show(forwardBlockObj, false);
    Show(backBlockObj, false);
}

const std::vector<Ref<Object>>& Room::WallsForHeading() const
{
    // Each quarter begins a degree early, since a chain of right angles never adds up exactly.
    constexpr float tolerance = 1;
    constexpr float quarterTurn = 90;

    const std::array walls{&wallsNorth, &wallsEast, &wallsSouth, &wallsWest};
    // A heading of 89.5 gives 90.5 / 90, cut to 1, the east walls. At 359.5 the division gives 4,
    // which the remainder brings back to 0, north.
    return *walls[static_cast<size_t>((currentRotation + tolerance) / quarterTurn) % walls.size()];
}

void Room::OnStart()
{
    for (const auto* group : {&decorVariations, &decorVariations2, &decorVariations3}) {
        ShowAll(*group, false);
        Show(Random::Pick(*group), true);
    }
}

void Room::SetFight()
{
    if (!fightRoom)
        return;

    Show(backBlockObj, true);
    // SpawnEnemies relies on this check: it indexes `spawnPoints` and takes a remainder by its
    // size, so the list must not be empty.
    if (spawnPoints.empty() || !fightScene || fightScene->GetEnemyList(dangerLevel).empty())
        return;

    level->SetAlarm(fightScene->fightTrackIndex);
    SpawnEnemies();
    GameSystem::Instance()->SetNpcTrigger(NpcSlot::DialogStage, tolunNpcTrigger);
}

void Room::SpawnEnemies()
{
    const std::vector<Ref<Character>> group = fightScene->GetEnemyList(dangerLevel);
    size_t cursor = Random::Int(0, static_cast<int>(spawnPoints.size()));

    const Ref<LootPoint> loot = Instantiate(Content::Load<LootPoint>(WorldTemplate::lootPoint));
    loot->SetLootPoint(roomRank, lootTableIndex, dangerLevel);
    // Holds only if every template of the group is missing; otherwise the loop moves the loot
    // point to the last enemy spawned, within reach of its search for a carrier.
    loot->object->SetPosition(object->Position());

    for (const Ref<Character>& enemyTemplate : group) {
        // A template that failed to load has been reported, and must not cost the fight its other enemies.
        if (!enemyTemplate)
            continue;
        const Ref<Character> enemy = SpawnEnemy(enemyTemplate, *spawnPoints[cursor]);
        if (enemy->isBoss) {
            GameSystem::Instance()->SetBoss(enemy);
            loot->boss = true;
        }
        loot->object->SetPosition(enemy->object->Position());
        // Enemies take the points in turn from a random start. With 3 points and a start of 2 they
        // get 2, 0, 1 and then 2 again, so a group may outnumber the points.
        cursor = (cursor + 1) % spawnPoints.size();
    }
}

Ref<Character> Room::SpawnEnemy(Ref<Character> enemyTemplate, const Object& spawnPoint) const
{
    const Ref<Character> enemy =
        Instantiate(enemyTemplate, spawnPoint.Position(), enemyTemplate->object->Rotation(), level->alarmContainer);
    // Only `charObj` takes the spawn point's rotation; the enemy's own object keeps that of its
    // template.
    enemy->charObj->SetRotation(spawnPoint.Rotation());
    enemy->rank = roomRank;
    enemy->AddOverload(GameSystem::Instance()->GetData()->GetDifficultyOverload(difficultyLevel));
    enemy->difficultyLevel = difficultyLevel;

    if (const Ref<Object> effect = Content::Load(WorldTemplate::spawnFx))
        Instantiate(effect, enemy->object->Position(), enemy->object->Rotation());
    return enemy;
}
