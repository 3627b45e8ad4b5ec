/*
 * Builds small fights out of YAML snippets. SetUp writes the templates that combat needs, and
 * Define turns each later snippet into a template of its own, on which fighters, shots and skills
 * are based. Spawning runs a frame before it returns, while Teach and Fire leave that to the test.
 */
#include "support/CombatTest.h"

#include "core/GameSystem.h"

namespace {

int CountNamed(ChildRange objects, const std::string& name)
{
    int count = 0;
    // A destroyed object is not counted, but its children are still searched.
    for (const Object& object : objects)
        count += (object.name == name && !object.IsDestroyed()) + CountNamed(object.Children(), name);
    return count;
}

} // namespace

void CombatTest::SetUp()
{
    Write("System/GameData", "base: Combat/GameData");
    Write("System/targetHpView", "base: Combat/hpView");
    Write("Prefabs/General/footstepAudioSource", "AudioSource: {}");
    for (const std::string effect :
         {"backstabFx", "blockFx", "blockObj", "critFx", "critFx2", "critFx3", "deflectFx", "healChargeGainFx",
          "oneHitProtectionFx", "precastWarnFx", "shieldHitFx", "spawnFx1", "vampirismFx", "vampirismFx_light"})
        Write("SpecialFX/" + effect, "SpecialFx: {}");
    for (std::string status : {"burn", "shock", "frost", "poison", "curse"}) {
        const std::string path = "Prefabs/Influences/" + status;
        // The path is made before the capital letter, so "burn" is stored under
        // Prefabs/Influences/burn with the influence name Burn.
        status[0] = static_cast<char>(std::toupper(status[0]));
        Write(path, fmt::format("Influence: {{influenceName: {}, chargeActivation: true, influenceTime: 2, "
                                "baseDamagePerSecond: 10}}\nStatList: {{underCondition: true}}",
                                status));
    }
    // Comes last, so that the templates are already in place when the game is set up.
    GameTest::SetUp();
}

void CombatTest::Restart()
{
    // The floor went with the game, and the next fighter brings a new one.
    floor = {};
    GameTest::Restart();
}

Ref<Character> CombatTest::SpawnHero(const FighterSetup& fighter)
{
    return SpawnFighter(fighter, Factions::good, true);
}

Ref<Character> CombatTest::SpawnFoe(const FighterSetup& fighter)
{
    return SpawnFighter(fighter, Factions::evil, false);
}

Ref<Character> CombatTest::SpawnFighter(const FighterSetup& fighter, Factions faction, bool isPlayer)
{
    if (!floor) {
        // One unit thick and centred at -0.5, the floor has its top at y = 0, the level from which
        // `at` is measured.
        floor = Spawn("{layer: Structure, position: [0, -0.5, 0], BoxCollider: {size: [400, 1, 400]}}");
        GameSystem::Instance();
        RunFrames();
    }

    // Empty snippets are fine: they leave empty maps, and YAML allows the trailing comma in a flow
    // map.
    const Ref<Object> kind = Content::Load(Define(fmt::format(
        "base: Combat/fighter, StatList: {{{}}}, Character: {{{}}}, {}", fighter.stats, fighter.self, fighter.rest)));
    // The pivot is raised in proportion to the template's scale: at scale 2 it sits 2.6 units
    // above the spot.
    const Vec3 position = fighter.at + Axis::up * pivotHeight * kind->LocalScale().y;
    const Ref<Character> character = Instantiate(kind, position, {})->Get<Character>();
    // The turn goes to charObj, the same object from which Fire takes the direction of a shot.
    character->charObj->SetRotation(AngleAxis(fighter.facing, Axis::up));
    character->SetChar(faction, isPlayer, "");
    // The faction is set before this frame, so the character never lives through one without it.
    RunFrames();
    return character;
}

std::string CombatTest::Define(std::string_view yaml)
{
    // The counter never goes back, so no path is used twice and a template loaded earlier cannot
    // stand in for a new one.
    const std::string path = fmt::format("defined{}", ++defined);
    Write(path, fmt::format("{{{}}}", yaml));
    return path;
}

std::string CombatTest::DefineShot(std::string_view fields, std::string_view rest)
{
    return Define(fmt::format("base: Combat/shot, Projectile: {{{}}}, {}", fields, rest));
}

Ref<Skill> CombatTest::Teach(Ref<Character> character, int slot, std::string_view fields,
                             const std::vector<std::string>& actions)
{
    std::string list;
    // Each action becomes a template first. In a fresh test two actions give the list "defined1,
    // defined2, ", and the skill itself becomes defined3.
    for (const std::string& action : actions)
        list += Define(fmt::format("Action: {{{}}}", action)) + ", ";

    const std::string path = Define(fmt::format("Skill: {{actions: [{}], {}}}", list, fields));
    const Ref<Skill> skill = Instantiate(Content::Load<Skill>(path), character->skillContainer);
    skill->owner = character;
    // Makes room for every slot before the index below, and keeps the skills taught earlier.
    character->stats->skills.resize(SkillSlot::Count);
    character->stats->skills[slot] = skill;
    return skill;
}

Ref<Projectile> CombatTest::Fire(Ref<Character> character, const std::string& shot, Ref<Object> target)
{
    character->FireProjectile({.projectile = Content::Load<Projectile>(shot),
                               .position = character->object->Position(),
                               .rotation = character->charObj->Rotation(),
                               .target = target});
    // The shot is found by its serial number, the highest being taken for the newest.
    return std::ranges::max(All<Projectile>(), {}, [](Ref<Projectile> fired) { return fired->Serial(); });
}

int CombatTest::CopiesOf(std::string_view path)
{
    // Instances are told from their template by the "(Clone)" after its name, so templates that
    // share a name are counted together.
    return CountNamed(Scene::Get().Roots(), Content::Load(path)->name + "(Clone)");
}
