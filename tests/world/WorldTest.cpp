#include "world/WorldTest.h"

void WorldTest::SetUp()
{
    Write("settings", "scenes: [World/home, World/home]");
    Write("System/PlayerControl", "base: World/player");
    Write("SpecialFX/spawnFx1", "SpecialFx: {lifeTime: 0.1}");
    Write("Prefabs/General/nextLevelZone", R"(
layer: Zone
BoxCollider: {isTrigger: true, size: [4, 8, 4]}
TriggerZone: {triggerIndex: -1, nextLevel: true}
)");
    Write("System/LootPoint", "LootPoint: {lootProjectilePrefab: orb}");
    Write("orb", "{layer: Zone, SphereCollider: {isTrigger: true, radius: 1}, LootProjectile: {}}");
    // A name with a dollar sign refers to the child of that name below. Tests depend on these
    // entries by position and id: GetWeapons()[1] is the axe, and achsm and achsrs are looked up
    // as counters.
    Write("System/GameData", R"(
GameData:
  mixerSound: sound
  mixerMusic: music
  itemContainer: $items
  cameraVector: $camera
  weapons: [$sword, $axe]
  artefacts: []
  runes: []
  outfits: []
  achievements: [$deaths, $fastCircle]
  overloads: [$might]
  difficultyOverloads: [$easy, $hard]
  newCircleDialogSets: [$speech, $speech]
  addRankEachCircle: 1
ResourceList: {}
children:
  items: {}
  camera: {rotation: [45, 0, 0]}
  sword: {Equipment: {itemID: tedge, type: weapon}, StatList: {}}
  axe: {Equipment: {itemID: axe, type: weapon}, StatList: {}}
  deaths: {Equipment: {itemID: achsm, type: achievement}}
  fastCircle: {Equipment: {itemID: achsrs, type: achievement}}
  might: {Overload: {overloadName: might}, StatList: {power: 1}}
  easy: {Overload: {overloadName: easy}, StatList: {}}
  hard: {Overload: {overloadName: hard}, StatList: {def: 50}}
  speech: {DialogSet: {dialogs: [line]}}
)");
    // Comes last, so that whatever it loads by path has already been written.
    GameTest::SetUp();
}

Ref<Level> WorldTest::SpawnLevel(std::string_view fields)
{
    // Doubled braces print one, so "a: 1" becomes "Level: {a: 1}" and an empty string leaves the
    // base level as it is.
    return Spawn(fmt::format("base: World/level\nLevel: {{{}}}", fields))->Get<Level>();
}

void WorldTest::SpawnFloor()
{
    // Centred half a unit down and one unit thick, which puts the surface at height 0.
    SpawnWall({0, -0.5f, 0}, {400, 1, 400});
}

void WorldTest::SpawnWall(const Vec3& center, const Vec3& size)
{
    const Ref<Object> wall = Spawn("{layer: Structure, BoxCollider: {}}");
    wall->SetPosition(center);
    wall->SetLocalScale(size);
}

Ref<Character> WorldTest::SpawnBystander(const Vec3& position, bool isPlayer)
{
    const Ref<Character> character = Instantiate(Content::Load<Character>("World/body"), position, Quat{});
    character->SetChar(Factions::good, isPlayer, "");
    return character;
}

Ref<Character> WorldTest::SpawnFoe(const Vec3& position)
{
    return Instantiate(Content::Load<Character>("World/foe"), position, Quat{});
}

void HomeTest::SetUp()
{
    WorldTest::SetUp();
    EnterHome();
}

void HomeTest::EnterHome()
{
    Hub().LoadHome();
    ASSERT_TRUE(RunUntil([] { return Hub().GetLevelManager() && Hub().GetPlayerCharacter(); }));
    manager = Hub().GetLevelManager();
    hero = Hub().GetPlayerCharacter();
    hud = Hub().GetHud();
    // The manager exists before the first load is over, so its presence alone is not enough.
    ASSERT_TRUE(RunUntil([&] { return !manager->IsFirstLoad(); }));
}

void HomeTest::Request(LevelRequest::Value request)
{
    Hub().SetSystemTrigger(SystemSlot::Level, request);
    ASSERT_TRUE(RunUntil([] { return LevelSlot() == noRequest; }, 1));
    RunFrames(2);
}

void HomeTest::StandAt(const Vec3& ground) const
{
    // Only x and z of the given point count: {0, 0, -54} puts the hero at {0, 1.35, -54}.
    hero->object->SetPosition(WithY(ground, 1.35f));
}

std::vector<Ref<Character>> HomeTest::StartFight(int slot)
{
    const Ref<Level> level = manager->CurrentLevel();
    StandAt(level->Rooms().at(slot)->object->Find("fightZone")->Position());
    // The fight zone needs a few frames to notice the hero and bring in the enemies collected
    // below, in the order of the container's children.
    RunFrames(3);

    std::vector<Ref<Character>> enemies;
    for (const Object& enemy : level->alarmContainer->Children())
        enemies.push_back(enemy.Get<Character>());
    return enemies;
}
