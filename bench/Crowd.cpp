/*
 * Times the simulation of a crowd fighting on a walled square floor. Once a session is open and
 * its title screen destroyed, blocks form the arena and the bots are laid out in a grid over it.
 * Then the loop counts the shots in flight, tops them up to a fixed total and steps one frame, so
 * that the load stays level from frame to frame. The helpers keep no state of their own and work
 * on the scene that the session has set up.
 */
#include "Benchmarks.h"
#include "combat/Character.h"
#include "combat/Projectile.h"
#include "core/StatList.h"
#include "harness/Session.h"
#include "harness/Timing.h"
#include "interface/TitleScreen.h"
#include "platform/content/Content.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "world/Intellects/TestBotIntellect.h"

namespace {

constexpr float floorSize = 60;
constexpr float wallThickness = 2;
constexpr float wallHeight = 10;
constexpr float pivotHeight = 1.3f;
constexpr float endlessHealth = 1e9f;
constexpr int shotsPerBot = 6;
constexpr int warmUpFrames = 120;
constexpr int measuredFrames = 600;

constexpr std::array botKinds{"Enemies/ghoul", "Enemies/archer", "Enemies/shieldbearer"};

void PlaceBlock(const Vec3& position, const Vec3& size)
{
    const Ref<Object> block = CreateObject("block");
    block->SetLayer(Layer::Structure);
    block->SetPosition(position);
    block->SetLocalScale(size);
    block->Add<BoxCollider>();
}

void BuildArena()
{
    // Sunk by half its thickness, so that the top of the floor lies at height 0.
    PlaceBlock({0, -wallThickness / 2, 0}, {floorSize, wallThickness, floorSize});
    for (const float side : {-1.0f, 1.0f}) {
        // Half the floor and half a wall from the centre: (60 + 2) / 2 = 31, so a wall reaches
        // from 30 to 32 and its inner face meets the floor's edge.
        const float middle = side * (floorSize + wallThickness) / 2;
        PlaceBlock({middle, 0, 0}, {wallThickness, wallHeight, floorSize});
        PlaceBlock({0, 0, middle}, {floorSize, wallHeight, wallThickness});
    }
}

/// Spreads them evenly over the floor, with the factions in turn.
std::vector<Ref<Character>> SpawnBots(int count)
{
    // Rounded up, so that the square grid has room for all: 10 bots give 4 columns, whose centres
    // run from (0.5 / 4 - 0.5) * 60 = -22.5 to 22.5.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const auto along = [&](int cell) { return ((static_cast<float>(cell) + 0.5f) / columns - 0.5f) * floorSize; };

    std::vector<Ref<Character>> bots;
    for (int i = 0; i < count; ++i) {
        const Vec3 position{along(i % columns), pivotHeight, along(i / columns)};
        // Three kinds against two factions: the pairs repeat after six bots, and by then each
        // faction has had each kind once.
        const Ref<Object> bot = Instantiate(Content::Load(botKinds[i % botKinds.size()]), position, Quat{});
        bot->Get<TestBotIntellect>()->faction = i % 2 == 0 ? Factions::team1 : Factions::team2;
        bot->Get<StatList>()->hp = endlessHealth;
        bots.push_back(bot->Get<Character>());
    }
    return bots;
}

int ShotsInFlight()
{
    int count = 0;
    for (const Object& root : Scene::Get().Roots())
        root.ForEachInTree<Projectile>([&](const Projectile& shot) { count += shot.speed > 0 && !shot.melee; });
    return count;
}

void FireShots(const std::vector<Ref<Character>>& bots, int count)
{
    // A `count` of zero or less fires nothing, as when more shots are flying than the total asks
    // for.
    for (int i = 0; i < count; ++i) {
        Character& bot = *Random::Pick(bots);
        bot.FireProjectile({.projectile = Content::Load<Projectile>("Shots/bolt"),
                            .position = bot.castPoint->Position(),
                            .rotation = AngleAxis(static_cast<float>(Random::Int(0, 360)), Axis::up),
                            .passiveSkill = true});
    }
}

} // namespace

Report MeasureCrowd(int botCount)
{
    Session session{{}};
    Destroy(Scene::FindComponent<TitleScreen>()->object);
    BuildArena();
    const std::vector<Ref<Character>> bots = SpawnBots(botCount);
    session.Frame();

    double milliseconds = 0;
    double shots = 0;
    // The negative frames are the warm-up: they run the same work, but add nothing to the sums.
    for (int frame = -warmUpFrames; frame < measuredFrames; ++frame) {
        // Counted before the clock starts, so that walking the whole scene is not part of the
        // figure.
        const int flying = ShotsInFlight();
        const double spent = Milliseconds([&] {
            // With 100 bots the total is 600; if 580 are still flying, 20 are fired.
            FireShots(bots, botCount * shotsPerBot - flying);
            session.Frame();
        });
        if (frame >= 0) {
            milliseconds += spent;
            shots += flying;
        }
    }

    Report report;
    report.Add("ms_per_frame", milliseconds / measuredFrames).Add("mean_shots", shots / measuredFrames);
    report.Add("errors", session.Errors());
    report.passed = session.Errors() == 0;
    return report;
}
