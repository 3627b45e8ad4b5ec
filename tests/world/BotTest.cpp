/*
 * Puts one bot on a floor, places targets and walls around it, and checks what it decides as
 * simulated time passes. SpawnBot replaces the bot and refreshes the two references that the
 * helpers read, so tuning can vary within one test while targets and walls stay. Most expectations
 * rest on FirstSkill, which stops at the frame in which a skill starts; positions read right after
 * it are those of the cast.
 */
#include "world/WorldTest.h"

#include "combat/HitBox.h"
#include "combat/Skill.h"
#include "core/TimeManager.h"
#include "world/Intellects/TestBotIntellect.h"

using Phase = TestBotIntellect::Phase;

namespace {

constexpr float bodyHeight = 1.3f;

class Bot : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        SpawnFloor();
    }

    /// A bot at the origin with three skills, in place of the one before.
    void SpawnBot(std::string_view tuning)
    {
        // Targets are not touched here, so a test that respawns the bot meets the same ones again.
        if (bot)
            Destroy(bot->object);
        // The order of the skill list gives the indices used in the tunings: 0 is slash, 1 is kick
        // and 2 is roar.
        const Ref<Object> top = Spawn(fmt::format(R"(
base: [World/mind, World/body]
TestBotIntellect: {{{}}}
StatList: {{skills: [$slash, $kick, $roar]}}
children:
  slash: {{base: World/skill, Skill: {{skillName: slash}}}}
  kick: {{base: World/skill, Skill: {{skillName: kick}}}}
  roar: {{base: World/skill, Skill: {{skillName: roar}}}}
)",
                                                  tuning));
        bot = top->Get<TestBotIntellect>();
        body = top->Get<Character>();
        // The bot has lived for two frames when a test gets hold of it, so fields set after this
        // call come too late for those.
        RunFrames(2);
    }

    Ref<Character> SpawnTarget(float x, float z) { return SpawnBystander({x, bodyHeight, z}); }
    float DistanceTo(Ref<Character> other) const
    {
        return Distance(body->object->Position(), other->object->Position());
    }
    Ref<Character> Target() const { return body->targetObj ? body->targetObj->owner : Ref<Character>{}; }

    /// The name of the first skill that it starts within that time, or nothing.
    std::string FirstSkill(double seconds = 1.5) const
    {
        // Nothing here clears `lastSkill`. Once a bot has started a skill, a later call returns at
        // once with the latest name, so a second call only tells something new after an empty
        // answer.
        return RunUntil([&] { return static_cast<bool>(body->lastSkill); }, seconds) ? body->lastSkill->skillName : "";
    }

    Ref<TestBotIntellect> bot;
    Ref<Character> body;
};

TEST_F(Bot, WandersUntilItSeesAFoeThenClosesInAndAttacks)
{
    SpawnBot("MainSkillIndex: [0]");
    // About 7 units away, yet no target for the bot: three seconds later it still wanders. Only
    // the one from SpawnTarget draws it in.
    SpawnFoe({5, bodyHeight, 5});
    RunSeconds(3);
    EXPECT_EQ(bot->phase, Phase::Wander);
    // Height is flattened out, so that settling on the floor does not pass for walking.
    EXPECT_GT(glm::length(WithY(body->object->Position(), 0)), 1);

    const Ref<Character> target = SpawnTarget(0, 20);
    EXPECT_EQ(FirstSkill(8), "slash");
    EXPECT_NEAR(DistanceTo(target), 3, 0.2);
}

TEST_F(Bot, TakesTheNearestLivingFoeAndRemembersThoseWhoFled)
{
    const Ref<Character> fleeing = SpawnTarget(0, 8);
    const Ref<Character> nearest = SpawnTarget(5, 0);
    // Both targets, 5 and 8 units away, lie within the radius of 10. No skill is configured, so
    // the bot cannot harm them.
    SpawnBot("checkRadius: 10, range: [0, 100]");
    RunSeconds(0.6);
    EXPECT_EQ(Target(), nearest);

    // Now five times the radius away. The bot can only pick this target because it saw it earlier,
    // which the check after ResetBot confirms: with the memory gone, it finds nobody.
    fleeing->object->SetPosition({0, bodyHeight, 50});
    nearest->dieTime = 0;
    Kill(nearest);
    RunSeconds(2.1);
    EXPECT_EQ(Target(), fleeing);

    bot->ResetBot();
    RunSeconds(2.1);
    EXPECT_FALSE(Target());
}

TEST_F(Bot, CarriesOnWhenItsTargetVanishesInAnyPhase)
{
    for (const Phase phase : {Phase::Engage, Phase::Cast}) {
        const Ref<Character> vanishing = SpawnTarget(0, 6);
        // Farther off than the first target, so that the bot takes this one only once the other
        // has vanished. Both are gone by the end of the pass and cannot disturb the next.
        const Ref<Character> other = SpawnTarget(0, -30);
        SpawnBot("MainSkillIndex: [0]");
        ASSERT_TRUE(RunUntil([&] { return bot->phase == phase; }));

        Destroy(vanishing->object);
        EXPECT_TRUE(RunUntil([&] { return Target() == other; }, 3));
        Destroy(other->object);
        EXPECT_TRUE(RunUntil([&] { return bot->phase == Phase::Wander; }, 3));
    }
}

TEST_F(Bot, WalksAroundCoverByTheWaypointsThatItCanSee)
{
    const Ref<Character> target = SpawnTarget(0, 14);
    // Spans x from -5 to 5 at z = 6, squarely between the bot and its target.
    SpawnWall({0, 2, 6}, {10, 4, 1});
    SpawnBot("MainSkillIndex: [0]");
    RunSeconds(1.5);
    EXPECT_LT(glm::length(WithY(body->object->Position(), 0)), 0.1f) << "it knows no way yet";

    // Only the third is of use. The first is hidden behind the wall, the second is 0.4 units from
    // the bot and leads nowhere, and the line to (8, 6) passes the wall's end at x = 5.
    for (const Vec3& position : {Vec3{0, bodyHeight, 10}, Vec3{0, bodyHeight, 0.4f}, Vec3{8, bodyHeight, 6}})
        Spawn("{layer: Marker, SphereCollider: {isTrigger: true}, Waypoint: {}}")->SetPosition(position);
    RunSeconds(0.25);
    EXPECT_EQ(bot->waypointPosition, Vec3(8, bodyHeight, 6));
    // More than 100 frames have passed, so a search in each of them would go far over this limit.
    EXPECT_LE(Logged("no line of sight, getting waypoints..."), 7);
    EXPECT_EQ(FirstSkill(5), "slash");
    EXPECT_LT(DistanceTo(target), 3.1f);
}

TEST_F(Bot, BacksAwayThenAsideAndFightsWhenCornered)
{
    const std::string archer = "range: [8, 14], MainSkillIndex: [0], noAttackWhileReatreat: true";
    // Starts each time with a new bot at the origin, so the retreats do not build on one another.
    // The target stays at z = 2, closer than the range's minimum of 8.
    const auto retreat = [&] {
        SpawnBot(archer);
        EXPECT_TRUE(RunUntil([&] { return !IsZero(bot->retreatPosition); }, 1));
        return bot->retreatPosition;
    };
    const Ref<Character> target = SpawnTarget(0, 2);

    // Straight away from the target. At z = -10 the distance would be 12, inside the range of 8 to
    // 14.
    EXPECT_NEAR(retreat().z, -10, 0.1);
    EXPECT_EQ(FirstSkill(3), "slash");
    EXPECT_GE(DistanceTo(target), 8);

    // These two walls close the ways to the back and to the left, which leaves the right. The
    // third one below closes that too, and the bot then attacks although the target is too near.
    SpawnWall({0, 2, -1.2f}, {10, 4, 1});
    SpawnWall({-1.2f, 2, 0}, {1, 4, 10});
    EXPECT_NEAR(retreat().x, 10, 0.1);
    EXPECT_FALSE(bot->blockRetreat);

    SpawnWall({1.2f, 2, 0}, {1, 4, 10});
    retreat();
    EXPECT_TRUE(bot->blockRetreat);
    EXPECT_EQ(FirstSkill(2), "slash");
}

TEST_F(Bot, ChoosesSkillsByTheirOwnRules)
{
    // Two zeros set no limit. With 50 health the kick is allowed by {0, 50} but by neither {0,
    // 49.9} nor {50, 100}, so the upper bound is included and the lower one is not. The target is
    // 6 units away, which 6.1 admits and 5.9 does not. A chance of 100 makes the bot pass on the
    // kick, and an index without a skill, such as 9, is skipped.
    const struct {
        const char* tuning;
        Vec2 useRange, useHp; // Of the kick, like the chance.
        float passChance;
        const char* chosen;
    } cases[] = {
        {"MainSkillIndex: [1, 0]", {}, {}, 0, "kick"},
        {"MainSkillIndex: [1, 0]", {}, {}, 100, "slash"},
        {"MainSkillIndex: [1, 0]", {}, {0, 50}, 0, "kick"},
        {"MainSkillIndex: [1, 0]", {}, {0, 49.9f}, 0, "slash"},
        {"MainSkillIndex: [1, 0]", {}, {50, 100}, 0, "slash"},
        {"MainSkillIndex: [0], SpecialSkillIndex: [1]", {2, 6.1f}, {}, 0, "kick"},
        {"MainSkillIndex: [0], SpecialSkillIndex: [1]", {2, 5.9f}, {}, 0, "slash"},
        {"MainSkillIndex: [0], MixupSkillIndex: [2]", {}, {}, 0, "roar"},
        {"MainSkillIndex: [9, 0]", {}, {}, 0, "slash"},
        {"buffIndex: 2", {}, {}, 0, "roar"},
        {"MainSkillIndex: [0], dummy: true", {}, {}, 0, ""},
    };
    SpawnTarget(0, 6);
    for (const auto& c : cases) {
        SpawnBot(fmt::format("range: [0, 10], {}", c.tuning));
        // Must follow SpawnBot, which makes a new body and new skills for every case.
        body->health = 50;
        Skill& kick = *body->SkillAt(1);
        kick.useRange = c.useRange;
        kick.useHp = c.useHp;
        kick.botCastChance = c.passChance;
        EXPECT_EQ(FirstSkill(), c.chosen) << "case " << &c - cases;
        EXPECT_TRUE(c.passChance == 0 || kick.currentCd > 0) << "passing on a skill restarts its cooldown";
    }
}

TEST_F(Bot, DashesOnlyWhileChasing)
{
    const Ref<Character> target = SpawnTarget(0, 2);
    // No main skill is given, so a kick can only come from the dash.
    SpawnBot("canDash: true, dashIndex: 1");
    EXPECT_EQ(FirstSkill(), "");
    target->object->SetPosition({0, bodyHeight, 20});
    EXPECT_EQ(FirstSkill(), "kick");
}

TEST_F(Bot, CountersAFoeWhoStaysClose)
{
    const Ref<Character> target = SpawnTarget(0, 8);
    SpawnBot("range: [0, 10], counterMelee: true, counterIndex: 1");
    EXPECT_EQ(FirstSkill(), "");

    target->object->SetPosition({0, bodyHeight, 4});
    // The two waits add up: the kick must come between 0.45 and 0.85 seconds after the foe has
    // come close. The distance of 8 before that did not provoke it.
    EXPECT_EQ(FirstSkill(0.45), "");
    EXPECT_EQ(FirstSkill(0.4), "kick");
    RunFrames();
    EXPECT_LT(bot->counterTimer, 0.1f);
}

TEST_F(Bot, APauseEndsItsCastAndACloseFoeEndsThePause)
{
    const Ref<Character> target = SpawnTarget(0, 6);
    SpawnBot("range: [4, 10], MainSkillIndex: [0]");
    // Long enough that the cast cannot run out by itself within the test; only the pause can bring
    // the bot back to Engage after one second.
    body->SkillAt(0)->botUseTime = 10;
    ASSERT_EQ(FirstSkill(), "slash");

    body->botPauseTimer = 10;
    RunSeconds(1);
    EXPECT_EQ(bot->phase, Phase::Engage);
    EXPECT_GT(body->botPauseTimer, 0);

    // Two units is below the range's minimum of 4, and a single frame must be enough to end the
    // pause.
    target->object->SetPosition({0, bodyHeight, 2});
    RunFrames();
    EXPECT_LE(body->botPauseTimer, 0);
}

TEST_F(Bot, ThinksNothingDuringATimeStop)
{
    SpawnTarget(0, 2);
    SpawnBot("MainSkillIndex: [0]");
    Hub().GetTimeManager()->SetTimeStop(2);
    // Just short of the two seconds of the stop. The target stands 2 units away, so without the
    // stop the bot would have left Wander by now.
    RunSeconds(1.9);
    EXPECT_EQ(bot->phase, Phase::Wander);
    EXPECT_EQ(FirstSkill(), "slash");
}

TEST_F(Bot, RevivesAtItsSpawnPointAndWaitsBeforeItThinks)
{
    // Twenty units from where the bot starts but 2 from its spawn point, so the silence after the
    // revival comes from the start delay and not from distance.
    SpawnTarget(20, 2);
    SpawnBot("MainSkillIndex: [0], intellectStartDelay: 2");
    bot->spawnPoint = Spawn("position: [20, 1.3, 0]");
    body->dieTime = 1.5f;
    Kill(body);

    ASSERT_TRUE(RunUntil([&] { return !body->dead; }, 0.6));
    EXPECT_NEAR(body->object->Position().x, 20, 0.01);
    EXPECT_EQ(body->health, 100);
    // The delay of 2 seconds runs again after a revival: nothing for 1.9 seconds, then the attack.
    EXPECT_EQ(FirstSkill(1.9), "");
    EXPECT_EQ(FirstSkill(), "slash");
}

} // namespace
