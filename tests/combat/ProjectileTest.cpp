/*
 * Fires shots both through skills and directly, and follows them to their end: what they hit, for
 * how much, what stops them and what they leave behind. Shooters look along +z and targets stand
 * further along it, so speed and distance tell when a shot arrives. Table tests give each row a
 * lane 10 units from the next, because the characters of earlier rows stay in the scene.
 */
#include "combat/HitBox.h"
#include "combat/Influence.h"
#include "support/CombatTest.h"

namespace {

// With facing 0 a foe looks along +z like the hero and shows its back; half a turn makes it face
// the shot.
constexpr float towardHero = 180;

class Shots : public CombatTest {
protected:
    void BuildWall(float z)
    {
        // The box is 1 deep and centred half a unit further on, so the face that shots meet lies
        // at z itself.
        Spawn(fmt::format("{{layer: Structure, position: [0, 5, {}], BoxCollider: {{size: [20, 10, 1]}}}}", z + 0.5f));
    }

    /// A spot in a lane of its own for each case of a table.
    static Vec3 Lane(std::ptrdiff_t index, float z = 0) { return {10 * index, 0, z}; }
};

// Stun and burn both need the second bolt: one impact of 20 is too weak, two make the 40 that
// stuns. Two bolts of 10 leave 15 of the 35 health, and as no third is fired, the burn has to do
// the rest.
TEST_F(Shots, ACastFliesHitsBurnsStunsAndKills)
{
    const auto hero = SpawnHero();
    const auto foe = SpawnFoe({.at = {0, 0, 8}, .stats = "hp: 35", .self = "dieTime: 1"});
    const std::string bolt = DefineShot("speed: 20, elementType: fire, elementPower: 60, impactValue: 20, "
                                        "hitForce: 10, dieOnHit: true");
    Teach(hero, SkillSlot::Attack, "", {"castDelay: 0.1, lockTime: 0.2, projectile: " + bolt});

    hero->SetCast(SkillSlot::Attack, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return foe->health < 35; }, 1));
    EXPECT_FLOAT_EQ(foe->health, 25);
    EXPECT_FLOAT_EQ(hero->limit, 5);
    EXPECT_FALSE(foe->stunned || foe->stats->underCondition);

    hero->SetCast(SkillSlot::Attack, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return foe->stunned; }, 1));
    EXPECT_TRUE(foe->stats->underCondition);
    ASSERT_TRUE(RunUntil([&] { return foe->dead; }, 2));
    EXPECT_NEAR(foe->object->Position().z, 10, 0.5);

    RunSeconds(1.1);
    EXPECT_FALSE(foe);
    EXPECT_THAT(All<Projectile>(), testing::IsEmpty());
}

TEST_F(Shots, FacingGuardAndRangeDecideTheDamage)
{
    // A backstab doubles the 10 damage if the shot allows it and the foe looks away; from the side
    // it does not count. The shadow flag doubles it once more from behind, but halves a hit from
    // the front. Blocking works towards the front alone. At 5 units the range table uses its entry
    // for 6, and past its end the last entry holds. The flight takes about 0.25 s, so a hitbox
    // that closes at 0.1 s misses.
    const struct {
        const char* shot;
        float facing;
        const char* foe;
        bool shadow;
        float damage;
    } cases[] = {
        {"canBackstab: true", 0, "", false, 20},
        {"canBackstab: true", 90, "", false, 10},
        {"", 0, "", false, 10},
        {"canBackstab: true", 0, "", true, 40},
        {"canBackstab: true", towardHero, "", true, 5},
        {"", towardHero, "block: true", false, 0},
        {"", 0, "block: true", false, 10},
        {"unblockable: true", towardHero, "block: true", false, 10},
        {"damageOverRange: [[3, 2], [6, 1.5], [9, 1]]", 0, "", false, 15},
        {"damageOverRange: [[1, 2], [3, 0.5]]", 0, "", false, 5},
        {"targetFoes: false", 0, "", false, 0},
        {"hitboxActiveTime: [0, 0.1]", 0, "", false, 0},
        {"hitboxActiveTime: [0.2, 0.3]", 0, "", false, 10},
        {"speedBurstAfterHomingDelay: 5, homingDelayValue: 0.4", 0, "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto hero = SpawnHero({.at = Lane(&c - cases), .stats = "backstabDamage: 2"});
        const auto foe = SpawnFoe({.at = Lane(&c - cases, 5), .facing = c.facing, .stats = c.foe});
        hero->stats->shadowWarrior = c.shadow;
        Fire(hero, DefineShot(fmt::format("speed: 20, {}", c.shot)));
        RunSeconds(0.6);
        EXPECT_FLOAT_EQ(100 - foe->health, c.damage);
        EXPECT_EQ(hero->health, 100);
    }
}

// The shot stands still and is large enough to reach the foe from the start. Touching during the
// 0.5 s of invulnerability must not use up its one hit, which lands afterwards.
TEST_F(Shots, InvulnerabilityStopsOrdinaryShotsUntilItEnds)
{
    const auto hero = SpawnHero();
    const auto foe = SpawnFoe({.at = {0, 0, 2}});
    foe->iFrameTimer = 0.5f;
    Fire(hero, DefineShot("", "scale: 6"));
    RunSeconds(0.4);
    EXPECT_EQ(foe->health, 100);
    RunSeconds(1);
    EXPECT_EQ(foe->health, 90);
}

// With a power of 1 the lost health is the number of hits. A volley that is no shotgun shares a
// single hit among its shots, and that limit also holds for a field that would otherwise strike
// repeatedly.
TEST_F(Shots, AVolleyHitsOnceUnlessItIsAShotgunOrAField)
{
    const struct {
        const char *action, *shot;
        int hits;
    } cases[] = {
        {"projectileCount: 5", "", 5},
        {"projectileCount: 5, projectilesShotgun: false", "", 1},
        {"", "hitsPerSecondBase: 5", 5},
        {"", "hitsPerSecondBase: 20", 20},
        {"projectilesShotgun: false", "hitsPerSecondBase: 4", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto hero = SpawnHero({.at = Lane(&c - cases), .stats = "power: 1"});
        const auto foe = SpawnFoe({.at = Lane(&c - cases, 1.5f)});
        Teach(hero, 0, "skillCd: 9", {fmt::format("projectile: {}, {}", DefineShot(c.shot, "scale: 2"), c.action)});
        hero->SetCast(0, 0.2f);
        RunSeconds(2);
        EXPECT_FLOAT_EQ(100 - foe->health, c.hits);
        EXPECT_THAT(All<Projectile>(), testing::IsEmpty());
    }
}

TEST_F(Shots, AHomingShotTurnsToTheTargetThatAnotherHasMarked)
{
    const auto hero = SpawnHero();
    const auto foe = SpawnFoe({.at = {0, 0, 8}});
    Fire(hero, DefineShot("speed: 30, noDamage: true, markTarget: true"));
    RunSeconds(0.5);
    // The foe moves from straight ahead to the hero's side, so a shot that flew on without turning
    // would miss it.
    foe->object->SetPosition({8, pivotHeight, 0});

    Teach(hero, 0, "skillCd: 9", {"projectile: " + DefineShot("speed: 15, homingToTarget: true, homingSpeed: 10")});
    hero->SetCast(0, 0.2f);
    RunSeconds(3);
    EXPECT_EQ(foe->health, 90);
    EXPECT_FALSE(hero->targetObj);
}

// The wall is reached after about 0.25 s. One shot ends there; the other is held and lasts 1 s
// more, so it is still present at 1 s and gone at 1.4 s. A life of 9 s rules out age as the cause.
TEST_F(Shots, AWallEndsAShotOrHoldsIt)
{
    const auto hero = SpawnHero();
    BuildWall(5);
    const auto breaking = Fire(hero, DefineShot("speed: 20, lifeTime: 9, dieOnCollision: true"));
    const auto sticking = Fire(hero, DefineShot("speed: 20, lifeTime: 9, dieOnCollision: true, "
                                                "maxLifeTimeAfterCollision: 1"));
    RunSeconds(1);
    EXPECT_FALSE(breaking);
    EXPECT_NEAR(sticking->object->Position().z, 5.2, 0.25);
    RunSeconds(0.4);
    EXPECT_FALSE(sticking);
}

TEST_F(Shots, AShotDiesOnceHoweverManyEndsMeetInOneFrame)
{
    const auto foe = SpawnFoe();
    BuildWall(5);
    const std::string child = DefineShot("lifeTime: 9");
    const auto shot = Fire(foe, DefineShot("speed: 600, dieOnCollision: true, liveUntilOwnerDies: true, "
                                           "spawns: [Combat/fighter], childProjectile: " +
                                           child));
    RunFrames();
    // Age, the wall and the owner's death now all fall into the next frame. The child shot and the
    // spawned fighter must still appear once, not once per cause.
    shot->dieTime = Time::Now();
    foe->DoDamage({.amount = 100});
    RunFrames();
    EXPECT_FALSE(shot);
    EXPECT_EQ(CopiesOf(child), 1);
    EXPECT_EQ(CopiesOf("Combat/fighter"), 1);
}

TEST_F(Shots, AShotOutlivesItsOwnerAndItsVictimsQuietly)
{
    const auto hero = SpawnHero();
    const auto foe = SpawnFoe({.at = {0, 0, 2}});
    const auto bystander = SpawnFoe({.at = {0, 0, -2}});
    const auto orphan = Fire(foe, DefineShot("canBeDeflected: true, spawns: [Combat/fighter]"));
    const auto blast = Fire(hero, DefineShot("", "scale: 6"));
    RunSeconds(0.1);

    // Held back for a frame, the blast comes to its on-hit passives only when all that it hit is gone.
    blast->onHitFxReady = true;
    blast->active = false;
    Destroy(foe->object);
    Destroy(bystander->object);
    RunFrames();
    // The orphan's shooter is gone, so there is no one to send it back to and it must not count as
    // deflected. Nor does it spawn its fighter when it ends.
    Fire(hero, DefineShot("deflect: true", "scale: 6"));
    RunSeconds(0.2);
    EXPECT_FALSE(orphan->deflected);

    RunSeconds(1);
    EXPECT_THAT(All<Projectile>(), testing::IsEmpty());
    EXPECT_EQ(CopiesOf("Combat/fighter"), 0);
}

TEST_F(Shots, AnInstantShotLandsOnItsTargetOrStaysWhereItWasLaunched)
{
    const auto hero = SpawnHero({.at = {20, 0, 20}});
    const auto foe = SpawnFoe({.at = {20, 0, 30}});
    const std::string strike = DefineShot("instant: true, projection: $marker", "children: {marker: {}}");
    // The second round passes an empty target, in which case the shot stays at the hero. Positions
    // are checked before a frame runs, so the placing has to happen at launch.
    for (const Ref<Object>& target : {Ref<Object>{foe->object}, Ref<Object>{}}) {
        const Vec3 expected = (target ? target : hero->object)->Position();
        const auto shot = Fire(hero, strike, target);
        EXPECT_LT(Distance(shot->object->Position(), expected), 0.01);
        EXPECT_LT(Distance(shot->projection->Position(), WithY(expected, 0.15f)), 0.01);
    }
}

// The expected loss is measured against the shooter's own health and power, since rank may change
// both. The threshold stat is there for the boss, who would take no damage without it.
TEST_F(Shots, ADeflectedShotReturnsHarderTheGreaterItsShooter)
{
    const struct {
        const char* shooter;
        float factor;
    } cases[] = {{"", 2}, {"isBoss: true", 3}, {"rank: 5", 8.2333f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shooter);
        const auto hero = SpawnHero({.at = Lane(&c - cases)});
        const auto foe = SpawnFoe({.at = Lane(&c - cases, 8),
                                   .facing = towardHero,
                                   .stats = "damageThresholdPercentFromMaxHp: 100",
                                   .self = c.shooter});
        Fire(foe, DefineShot("speed: 20, canBeDeflected: true"));
        Fire(hero, DefineShot("deflect: true, melee: true", "scale: 4"));
        RunSeconds(1.1);
        EXPECT_EQ(hero->health, 100);
        EXPECT_NEAR(foe->stats->hp - foe->health, foe->stats->power * c.factor, 0.01);
    }
}

TEST_F(Shots, AShotFollowsASlopeUnlessItHomesOrMeetsASteepOneFromTheSouth)
{
    const struct {
        const char* shot;
        float slope, climb;
    } cases[] = {{"", 20, 20}, {"", -40, -40}, {"", 40, 0}, {"homingToTarget: true", 20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto hero = SpawnHero();
        const Vec3 spot = WithY(Lane(&c - cases), 20);
        const auto ramp = Spawn("{layer: Structure, BoxCollider: {size: [6, 0.2, 6]}}");
        ramp->SetPosition(spot);
        // Turning by the negative angle makes a positive slope rise towards +z, the way the hero
        // fires. A slope of 20 gives a forward y of sin 20, about 0.34.
        ramp->Rotate(Axis::right, -c.slope);
        hero->object->SetPosition(spot + Axis::up);
        const auto shot = Fire(hero, DefineShot(c.shot));
        EXPECT_NEAR(shot->object->Forward().y, std::sin(glm::radians(c.climb)), 0.02);
    }
}

// Without easing, size changes in a straight line: 2 x (1 + 1) = 4 after a second, or 2 x (1 -
// 0.5) = 1. With easing the factor names the final size, 2 x 3 = 6, and the gap of 4 shrinks to
// about 0.52 within the second, which leaves 5.48.
TEST_F(Shots, AShotGrowsSteadilyOrEasesTowardItsFullSize)
{
    const struct {
        const char* growth;
        float size;
    } cases[] = {{"growFactor: 1", 4}, {"growFactor: -0.5", 1}, {"growFactor: 3, growFactorLerp: 2", 5.48f}};
    const auto hero = SpawnHero();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.growth);
        const auto shot = Fire(hero, DefineShot(fmt::format("lifeTime: 2, {}", c.growth), "scale: 2"));
        RunFrames();
        RunSeconds(1);
        EXPECT_NEAR(shot->object->LocalScale().x, c.size, 0.05);
    }
}

TEST_F(Shots, AChildShotAndAMinionTakeAfterTheirParents)
{
    const auto foe = SpawnFoe({.self = "rank: 2"});
    const auto hero = SpawnHero({.at = {3, 0, 10}});
    const std::string blast = DefineShot("aoe: true, damageMultiplier: 1.5");
    // The parent ignores targets, so the hero's whole loss of 33 comes from the child shot. It is
    // 11 x 2 x 1.5: the child's multiplier works on top of its parent's.
    Fire(foe, DefineShot("speed: 10, damageMultiplier: 2, ignoreTargets: true, spawns: [Combat/fighter], "
                         "childProjectile: " +
                             blast,
                         "scale: 6"));
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(hero->health, 67);

    // The minion is the character created last, as it appears when the parent shot ends.
    const auto minion = All<Character>().back();
    EXPECT_TRUE(minion->isMinion && minion->owner == foe && minion->faction == foe->faction);
    EXPECT_EQ(minion->rank, 2);
}

} // namespace
