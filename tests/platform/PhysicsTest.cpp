/*
 * Tests collision queries, overlap messages and the character controller in small scenes spawned
 * from YAML. Casts and overlap queries are asked directly, and must see every change without a
 * frame in between. Overlap messages reach a Listener, which notes who heard of whom until Step
 * collects the notes. The walking tests put a controller on a shared floor and lead it with Walk,
 * one frame at a time. They compare where its feet end with positions worked out from the shapes,
 * and they repeat walks at several paces or frame counts, since the result may not depend on them.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/CharacterController.h"
#include "platform/scene/Random.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Objects spawned without a layer are hit through this mask too, as the casts below show.
constexpr LayerMask walls{Layer::Default, Layer::Structure};

// A NaN in the position fails as well, because it compares false with any tolerance.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance)
{
    EXPECT_LT(Distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

// `hear` must be set before the first overlap arrives, as calling an empty std::function throws.
class Listener final : public Component {
public:
    std::function<void(Object&)> hear;

private:
    void OnOverlap(Object& other) override { hear(other); }
};

class Collision : public EngineTest {
protected:
    /// Notes each overlap that the object hears of, as its name followed by the other's.
    Ref<Object> SpawnListening(const std::string& name, std::string_view yaml)
    {
        const Ref<Object> object = Spawn(yaml);
        object->name = name;
        // The name is captured by value, since the listener outlives this call.
        object->Add<Listener>()->hear = [this, name](Object& other) { heard.push_back(name + other.name); };
        return object;
    }

    std::vector<std::string> Step()
    {
        // Sends the messages at once, without a frame. Emptying the list makes each step stand
        // alone.
        Physics::Get().SendOverlaps();
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(Collision, CastsFindTheSurfaceOfEveryShape)
{
    const float diagonal = std::sqrt(0.5f);
    // The ray starts at z = -10. A box of size 2 has its face at -1, so the distance is 9, or 8.5
    // for a ball of radius 0.5. A sphere takes its largest scale: radius 3, distance 7. With radii
    // 3 and 2 and the centre 3 aside, the contact is 4 before it, at 6. The misses are a box
    // beside the ray, one whose face at 10.5 lies beyond the reach of 20, two that already hold or
    // touch the start, and one in a layer outside the mask.
    const struct {
        const char* yaml;
        float radius;
        std::optional<float> distance;
        Vec3 normal;
    } cases[] = {
        {"{BoxCollider: {size: 2}}", 0, 9, {0, 0, -1}},
        {"{BoxCollider: {size: 2}}", 0.5f, 8.5f, {0, 0, -1}},
        {"{BoxCollider: {center: [0, 0, 1]}, scale: [1, 1, 4]}", 0, 12, {0, 0, -1}},
        {"{BoxCollider: {size: [9, 9, 0]}, rotation: [0, 45, 0]}", 0, 10, {-diagonal, 0, -diagonal}},
        {"{RampCollider: {size: 4}}", 0, 10, {0, diagonal, -diagonal}},
        {"{RampCollider: {size: 4}, rotation: [0, 180, 0]}", 0, 8, {0, 0, -1}},
        {"{SphereCollider: {radius: 1}, scale: [1, 3, 1]}", 0, 7, {0, 0, -1}},
        {"{SphereCollider: {radius: 3}, position: [3, 0, 0]}", 2, 6, {-0.6f, 0, -0.8f}},
        {"{CapsuleCollider: {height: 6, axis: Z}}", 0, 7, {0, 0, -1}},
        {"{BoxCollider: {}, position: [0.6, 0, 0]}", 0, {}},
        {"{BoxCollider: {}, position: [0, 0, 11]}", 0, {}},
        {"{BoxCollider: {size: 30}}", 0, {}},
        {"{BoxCollider: {}, position: [0, 0, -9]}", 1, {}},
        {"{BoxCollider: {}, layer: Marker}", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaml);
        const Ref<Object> object = Spawn(c.yaml);
        const Vec3 origin{0, 0, -10};
        // The direction has length 3, yet distances come back in units of the world and not in
        // multiples of it.
        const auto hit = Physics::SphereCast({origin, {0, 0, 3}}, c.radius, 20, walls);
        // Stops the test on a mismatch, since the lines below read both optionals.
        ASSERT_EQ(hit.has_value(), c.distance.has_value());
        if (hit) {
            EXPECT_NEAR(hit->distance, *c.distance, 0.002f);
            ExpectNear(hit->normal, c.normal, 0.002f);
            // The point lies on the surface, one radius from the ball's centre against the normal.
            // In the row with radii 3 and 2 the centre stops at z = -4 and the point is (1.2, 0,
            // -2.4).
            ExpectNear(hit->point, origin + Axis::forward * *c.distance - c.normal * c.radius, 0.005f);
        }
        Destroy(object);
    }
}

TEST_F(Collision, QueriesSeeChangesOfTheSameFrame)
{
    const Ref<Object> far = Spawn("{BoxCollider: {}, position: [0, 0, 8]}");
    const Ref<Object> parent = Spawn("children: {box: {BoxCollider: {isTrigger: true}, position: [0, 0, 4]}}");
    const Ref<Object> box = parent->Find("box");
    const auto first = [](Triggers triggers = Triggers::Include) {
        // value() throws when nothing is hit, so `far` has to stay behind the box in every step.
        return Physics::Linecast({}, {0, 0, 10}, walls, triggers).value().object;
    };
    EXPECT_EQ(first(), box);
    EXPECT_EQ(first(Triggers::Ignore), far);
    // The ball reaches from z = 4 to 8 and touches both boxes. They come in the order of their
    // creation.
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 6}, 2), ElementsAre(far, box));

    parent->MoveBy({2, 0, 0});
    EXPECT_EQ(first(), far);
    // The parent's move took the box to x = 2, clear of the line. Five units wide, it reaches from
    // -0.5 to 4.5 and crosses the line again.
    box->SetLocalScale({5, 1, 1});
    EXPECT_EQ(first(), box);
    box->SetLayer(Layer::Shot);
    EXPECT_EQ(first(), far);
    box->SetLayer(Layer::Structure);
    EXPECT_EQ(first(), box);
    parent->SetActive(false);
    EXPECT_EQ(first(), far);
    parent->SetActive(true);
    Destroy(box);
    EXPECT_EQ(first(), far);
}

TEST_F(Collision, AShotTestedFrameByFrameNeverSlipsThroughAWall)
{
    Spawn("{BoxCollider: {size: [9, 9, 1]}, position: [0, 0, 100.5]}");
    // The wall's face is at z = 100. A path cut in two near it must hit in one half: the first if
    // it ends past the face, the second if it starts before. A start inside a box is no hit, so
    // rounding could make both halves miss. Near 100 neighbouring floats are about 0.000008 apart,
    // so these steps pass over only a few at a time.
    for (float stop = 99.999f; stop < 100.001f; stop += 0.00002f)
        ASSERT_TRUE(Physics::Linecast({0, 0, 99}, {0, 0, stop}, walls) ||
                    Physics::Linecast({0, 0, stop}, {0, 0, 100.5f}, walls))
            << stop;
}

TEST_F(Collision, DegeneratePosesHarmNothingElse)
{
    SpawnListening("z", "{BoxCollider: {isTrigger: true}, layer: Zone}");
    const Ref<Object> body = Spawn("{CharacterController: {}, layer: Character}");
    Spawn("{RampCollider: {}, scale: 0}");
    Spawn("{BoxCollider: {}, scale: 0.001, layer: HitBox}");
    // The zone hears of the body and of the tiny box; the ramp scaled to nothing adds no message.
    EXPECT_EQ(Step().size(), 2);

    // 1e30 is finite, but its square overflows a float, so lengths worked out from it become
    // infinite.
    for (const float broken : {NAN, INFINITY, 1e30f}) {
        body->Get<CharacterController>()->Move(Vec3{broken});
        body->SetPosition(Vec3{broken});
        body->Get<CharacterController>()->Move(Axis::right);
        EXPECT_FALSE(Physics::Raycast({Vec3{broken}, Axis::up}, broken, LayerMask::All()));
        // Only the tiny box is left in the zone: the body at a broken place is not heard of, and
        // does not disturb the pair beside it.
        EXPECT_EQ(Step().size(), 1);
    }
    body->SetPosition({});
    // A body scaled to nothing still counts once it is back at a finite place.
    body->SetLocalScale({});
    body->Get<CharacterController>()->Move({0.1f, 0, 0});
    EXPECT_EQ(Step().size(), 2);
}

TEST_F(Collision, OverlapsFollowTheLayerTableAndTheTrueShapes)
{
    // A pair needs a trigger on one side at least and layers that meet; two shots meet only if one
    // has meetsShots. The zone turned by 45 degrees covers |x| + |z| up to 0.707. The box centred
    // at 0.8 has its near corner at 0.3 + 0.3 = 0.6 and meets it. At 0.9 the corner is at 0.8 and
    // misses, although the bounding boxes overlap. The last box floats above the ramp's slope, in
    // the empty half of the ramp's bounds.
    const struct {
        const char *a, *b;
        bool meet;
    } cases[] = {
        {"{layer: Shot, SphereCollider: {isTrigger: true}}", "{layer: HitBox, CapsuleCollider: {isTrigger: true}}",
         true},
        {"{layer: Shot, SphereCollider: {}}", "{layer: HitBox, CapsuleCollider: {}}", false},
        {"{layer: Shot, SphereCollider: {isTrigger: true}}", "{layer: Character, CharacterController: {}}", false},
        {"{layer: Shot, SphereCollider: {isTrigger: true}}", "{layer: Shot, SphereCollider: {}}", false},
        {"{layer: Shot, SphereCollider: {isTrigger: true}}", "{layer: Shot, BoxCollider: {meetsShots: true}}", true},
        {"{layer: Shot, BoxCollider: {isTrigger: true, meetsShots: true}}",
         "{layer: Shot, BoxCollider: {meetsShots: true}}", true},
        {"{layer: Passing, CharacterController: {}}", "{layer: Zone, SphereCollider: {isTrigger: true}}", true},
        {"{layer: Zone, BoxCollider: {isTrigger: true}, rotation: [0, 45, 0]}",
         "{layer: HitBox, BoxCollider: {center: [0.8, 0, 0.8]}}", true},
        {"{layer: Zone, BoxCollider: {isTrigger: true}, rotation: [0, 45, 0]}",
         "{layer: HitBox, BoxCollider: {center: [0.9, 0, 0.9]}}", false},
        {"{layer: Zone, BoxCollider: {isTrigger: true, size: [9, 0.1, 9]}}",
         "{layer: HitBox, CapsuleCollider: {height: 9, center: [0, 1, 0]}}", true},
        {"{layer: Zone, RampCollider: {isTrigger: true, size: 4}}",
         "{layer: HitBox, BoxCollider: {center: [0, 1, -1]}}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} and {}", c.a, c.b));
        const Ref<Object> a = SpawnListening("a", c.a);
        const Ref<Object> b = SpawnListening("b", c.b);
        // Both sides hear of a meeting, the one created first before the other.
        EXPECT_EQ(Step(), (c.meet ? std::vector<std::string>{"ab", "ba"} : std::vector<std::string>{}));
        Destroy(a);
        Destroy(b);
    }
}

TEST_F(Collision, OverlapsRepeatInOrderOfCreationUntilASideIsGone)
{
    SpawnListening("a", "{layer: HitBox, SphereCollider: {}}");
    const Ref<Object> shot = SpawnListening("s", "{layer: Shot, SphereCollider: {isTrigger: true}}");
    SpawnListening("b", "{layer: HitBox, SphereCollider: {}}");
    // This one long frame holds two rounds of messages, and the second repeats the first in full:
    // an overlap is told again as long as it lasts.
    engine->Frame(0.041);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("as", "sa", "sb", "bs", "as", "sa", "sb", "bs"));

    // Replaces the shot's noting with its own destruction. The older sphere hears first, then the
    // shot is gone, so nothing is sent for the pair with "b".
    shot->Get<Listener>()->hear = [&](Object&) { Destroy(shot); };
    EXPECT_THAT(Step(), ElementsAre("as"));
    EXPECT_THAT(Step(), IsEmpty());
}

class Walking : public EngineTest {
protected:
    // Height of the object's origin above its feet. SpawnWalker adds it and Feet takes it away, so
    // the tests can reckon with the ground at 0.
    static constexpr float standing = 1.3f;

    void SetUp() override
    {
        EngineTest::SetUp();
        // The top of the floor is at y = 0.
        floor = Spawn("{BoxCollider: {size: [200, 1, 200], center: [0, -0.5, 0]}, layer: Structure}");
    }

    Ref<CharacterController> SpawnWalker(const Vec3& feet = {}, float radius = 0.5f)
    {
        const Ref<Object> object =
            Spawn(fmt::format("{{CharacterController: {{radius: {}}}, layer: Character}}", radius));
        object->SetPosition(feet + Axis::up * standing);
        return object->Get<CharacterController>();
    }

    static Vec3 Feet(Ref<CharacterController> walker) { return walker->object->Position() - Axis::up * standing; }

    /// Walks on the ground and falls in the air, as a character does. Returns the number of frames in the air.
    static int Walk(Ref<CharacterController> walker, const Vec3& way, int frames)
    {
        int falls = 0;
        for (int i = 0; i < frames; ++i) {
            // Asks for the ground twice in a frame: the step may lead off an edge, and then the
            // fall begins in the same frame. In the air the share of the way is dropped, so a
            // walker that loses the ground also ends short.
            if (walker->IsGrounded())
                walker->Move(way / static_cast<float>(frames));
            if (!walker->IsGrounded()) {
                walker->Move({0, -0.2f, 0});
                ++falls;
            }
        }
        return falls;
    }

    Ref<Object> floor;
};

TEST_F(Walking, EndsWhereAPlayerExpectsWithoutLosingTheGround)
{
    const char* hill = R"(children:
      up: {RampCollider: {size: [9, 2, 3]}, position: [0, 1, 2.5]}
      top: {BoxCollider: {size: [9, 2, 2]}, position: [0, 1, 5]}
      down: {RampCollider: {size: [9, 2, 3]}, position: [0, 1, 7.5], rotation: [0, 180, 0]})";
    const char* stairs = R"(children:
      a: {BoxCollider: {size: [9, 0.7, 8]}, position: [0, 0, 5]}
      b: {BoxCollider: {size: [9, 1.4, 6.8]}, position: [0, 0, 5]}
      c: {BoxCollider: {size: [9, 2.1, 5.6]}, position: [0, 0, 5]})";
    const char* funnel = R"(children:
      a: {BoxCollider: {size: [0, 9, 20]}, position: [0, 0, 5], rotation: [0, 30, 0]}
      b: {BoxCollider: {size: [0, 9, 20]}, position: [0, 0, 5], rotation: [0, -30, 0]})";
    const char* tiledWall = R"(children:
      a: {BoxCollider: {size: [2, 9, 4]}, position: [2, 0, 2]}
      b: {BoxCollider: {size: [2, 9, 4]}, position: [2, 0, 6]}
      tile: {BoxCollider: {size: [9, 2, 4]}, position: [0, -1, 5]})";
    // With a radius of 0.5 the thin wall's face at 2.975 stops the walker at 2.475. The funnel's
    // walls meet at z = 5 at 30 degrees to the way, so it stops 0.5 / sin 30 = 1 before that.
    // Stairs of 0.35 are climbed, a step of 0.5 is not. The steep slope begins at z = 3 and rises
    // 2 for 1; the round foot touches it 0.31 earlier, at 2.69. Characters stop each other at the
    // sum of their radii, while a passing one and a trigger let the walker through.
    const struct {
        const char *name, *yaml;
        Vec3 way, end;
    } cases[] = {
        {"thin wall", "{BoxCollider: {size: [50, 9, 0.05]}, position: [0, 0, 3]}", {4, 0, 12}, {4, 0, 2.475f}},
        {"seams", tiledWall, {3, 0, 7}, {0.5f, 0, 7}},
        {"corner", funnel, {0, 0, 12}, {0, 0, 4}},
        {"up a hill", hill, {0, 0, 5}, {0, 2, 5}},
        {"over a hill", hill, {0, 0, 12}, {0, 0, 12}},
        {"up stairs", stairs, {0, 0, 5}, {0, 1.05f, 5}},
        {"over stairs", stairs, {0, 0, 12}, {0, 0, 12}},
        {"high step", "{BoxCollider: {size: [50, 1, 2]}, position: [0, 0, 4]}", {2, 0, 8}, {2, 0, 2.5f}},
        {"steep slope", "{RampCollider: {size: [50, 4, 2]}, position: [0, 2, 4]}", {2, 0, 8}, {2, 0, 2.69f}},
        {"low beam", "{BoxCollider: {size: [50, 1, 2]}, position: [0, 2.5, 4]}", {0, 0, 8}, {0, 0, 2.5f}},
        {"character", "{CharacterController: {}, layer: Character, position: [0, 1.3, 4]}", {0, 0, 8}, {0, 0, 3}},
        {"passing one", "{CharacterController: {}, layer: Passing, position: [0, 1.3, 4]}", {0, 0, 8}, {0, 0, 8}},
        {"trigger", "{BoxCollider: {isTrigger: true, size: 4}, position: [0, 0, 4]}", {0, 0, 8}, {0, 0, 8}},
    };
    for (const auto& c : cases) {
        const Ref<Object> scenery = Spawn(c.yaml);
        // Two frames make steps of over 6 units, far more than the walls are thick, and must end
        // in the same place as short ones.
        for (const int frames : {300, 60, 2}) {
            SCOPED_TRACE(fmt::format("{} in {} frames", c.name, frames));
            const auto walker = SpawnWalker();
            // No frame in the air even downhill, so Move has to follow the ground down as well.
            EXPECT_EQ(Walk(walker, c.way, frames), 0);
            ExpectNear(Feet(walker), c.end, 0.15f);
            Destroy(walker->object);
        }
        Destroy(scenery);
    }
}

TEST_F(Walking, APassingCharacterIsStoppedOnlyByWalls)
{
    SpawnWalker({0, 0, 2});
    Spawn("{BoxCollider: {size: [9, 9, 1]}, position: [0, 0, 5]}");
    const auto walker = SpawnWalker();
    walker->object->SetLayer(Layer::Passing);
    walker->Move({0, 0, 6});
    // Goes through the character at z = 2 and stops at the wall's face, 4.5 - 0.5 = 4.
    ExpectNear(Feet(walker), {0, 0, 4}, 0.02f);
}

TEST_F(Walking, GetsOutOfWhateverItIsCaughtIn)
{
    // Out of the blocker the near side is in front, at 0.3 + 0.5 = 0.8. Where a second wall
    // follows, the gap of 0.3 is too narrow for a walker 1 wide, so the way out is back, to -0.5 -
    // 0.5 = -1. From above a head it slides down to where the radii touch, at -0.1 + 1 = 0.9.
    const struct {
        const char *name, *yaml;
        Vec3 start, end;
    } cases[] = {
        {"a little in the floor", "{}", {0, -0.3f, 0}, {}},
        {"deep in the floor", "{}", {0, -1.5f, 0}, {}},
        {"blocker", "{BoxCollider: {size: [9, 2, 1]}, position: [0, 1, -0.2]}", {}, {0, 0, 0.8f}},
        {"blocker before a wall",
         "children: {a: {BoxCollider: {size: [9, 9, 1]}}, b: {BoxCollider: {size: [9, 9, 1], center: [0, 0, 1.3]}}}",
         {0, 0, 0.2f},
         {0, 0, -1}},
        {"above a head",
         "{CharacterController: {}, layer: Character, position: [0, 1.3, -0.1]}",
         {0, 3, 0},
         {0, 0, 0.9f}},
        {"on a steep slope", "{RampCollider: {size: [9, 4, 2]}, position: [0, 2, 0]}", {0, 4, 0}, {0, 0, -1.31f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto walker = SpawnWalker(c.start);
        // Lets the walker find its ground before the scenery appears around it; the answer is not
        // needed.
        walker->IsGrounded();
        const Ref<Object> scenery = Spawn(c.yaml);
        // An empty way: whatever moves the walker is its fall and its own escape from the shapes.
        Walk(walker, {}, 90);
        EXPECT_TRUE(walker->IsGrounded());
        ExpectNear(Feet(walker), c.end, 0.1f);
        Destroy(scenery);
        Destroy(walker->object);
    }
}

TEST_F(Walking, LosesTheGroundWhenTeleportedOrWhenTheFloorGoes)
{
    const auto walker = SpawnWalker();
    EXPECT_TRUE(walker->IsGrounded());
    // Moves the object and not the controller, so the walker must notice by itself that its last
    // ground is out of reach.
    walker->object->MoveBy({0, 50, 0});
    EXPECT_FALSE(walker->IsGrounded());
    // Falls farther in one move than the floor is thick, and still lands on it.
    walker->Move({0, -100, 0});
    EXPECT_TRUE(walker->IsGrounded());
    ExpectNear(Feet(walker), {}, 0.02f);
    floor->SetActive(false);
    EXPECT_FALSE(walker->IsGrounded());
}

TEST_F(Walking, ACrowdNeitherPressesThroughWallsNorPilesUp)
{
    Spawn(R"(children:
      north: {BoxCollider: {size: [9, 9, 0.1]}, position: [0, 0, 3]}
      south: {BoxCollider: {size: [9, 9, 0.1]}, position: [0, 0, -3]}
      east: {BoxCollider: {size: [0.1, 9, 9]}, position: [3, 0, 0]}
      west: {BoxCollider: {size: [0.1, 9, 9]}, position: [-3, 0, 0]}
      pillar: {CapsuleCollider: {height: 9}, position: [1.5, 0, 1.5]})");
    std::vector<Ref<CharacterController>> crowd;
    // All thirty start in the same spot and have to press each other apart.
    for (int i = 0; i < 30; ++i)
        crowd.push_back(SpawnWalker());

    RandomStream random{1};
    for (int frame = 0; frame < 300; ++frame) {
        for (const auto& walker : crowd) {
            // The steady part pushes the crowd into one corner. Every twentieth frame the step is
            // twenty times as long, enough to cross the whole room at once.
            const Vec3 way = WithY(random.InSphere(), 0) + Vec3{0.3f, 0, 0.3f};
            ASSERT_EQ(Walk(walker, way * (frame % 20 == 0 ? 6.0f : 0.3f), 1), 0);
            const Vec3 feet = glm::abs(Feet(walker));
            // The walls' faces are at 2.95, so a centre may come to 2.45; 0.01 is left for
            // tolerance.
            ASSERT_LT(std::max(feet.x, feet.z), 2.46f);
            // Rules out that one is squeezed up onto another.
            ASSERT_LT(feet.y, 0.02f);
        }
    }
}

TEST_F(Walking, SkimsPastARoundPostWithoutStopping)
{
    // Ways that pass a post or a pillar so near that they touch it at a tangent, where they only graze it.
    Spawn("{CapsuleCollider: {radius: 0.85, height: 10, center: [0, 4, 0]}, layer: Structure}");
    // Three such steps cover 0.5, more than the farthest start of 0.3, so each walk passes the
    // tangent.
    constexpr float step = 10.0f / 60;
    int stalls = 0;
    for (float before = 0.02f; before < 0.3f; before += 0.01f)
        for (const float gap : {0.00002f, 0.00006f, 0.0001f, 0.00014f, 0.00018f, 0.0003f, 0.001f}) {
            // The two radii and the gap: the walker's straight way passes the post at just this
            // distance.
            const auto walker = SpawnWalker({-before, 0, 0.85f + 0.5f + gap});
            for (int frame = 0; frame < 3; ++frame) {
                const Vec3 start = Feet(walker);
                walker->Move({step, 0, 0});
                // Counts every stall but reports only the first four, as the counter goes up
                // whenever the step was too short.
                if (Distance(Feet(walker), start) < step * 0.9f && ++stalls < 5)
                    ADD_FAILURE() << "stopped " << before << " before the tangent, with a gap of " << gap;
            }
            Destroy(walker->object);
        }
    EXPECT_EQ(stalls, 0);
}

TEST_F(Walking, KeepsHalfItsPaceAlongAWallRoundTheRoundPostAtItsEnd)
{
    // The post juts out of the wall's face, as those that end a parapet do. Held against the wall, the keyboard's
    // diagonals meet it at 35 and 55 degrees, as the camera's tilt foreshortens them, and the steeper one runs along
    // the wall into the post's flank nearly head on. Where the wall turns at the post, as at a door, the way round
    // leads on along the other arm. A slow walker, or a short frame, takes the same way round in shorter steps. Rooms
    // turn their walls every way, so that some run along the screen and some up and down it.
    const char* wall = "wall: {BoxCollider: {size: [10, 10, 1.2], center: [-5, 4, 0]}, layer: Structure}";
    const char* post = "post: {CapsuleCollider: {radius: 0.85, height: 10, center: [0, 4, 0]}, layer: Structure}";
    const char* arm = "arm: {BoxCollider: {size: [1.2, 10, 10], center: [0, 4, 5]}, layer: Structure}";
    const struct {
        const char* name;
        std::string parts;
        float speed;
    } cases[] = {
        {"the end of a wall", fmt::format("{{{}, {}}}", wall, post), 10},
        {"the end of a wall, slowly", fmt::format("{{{}, {}}}", wall, post), 4},
        {"a corner", fmt::format("{{{}, {}, {}}}", wall, post, arm), 10},
        {"a corner, slowly", fmt::format("{{{}, {}, {}}}", wall, post, arm), 4},
    };
    for (const auto& c : cases)
        for (const float heading : {0, 90, 180, 270}) {
            const Ref<Object> scenery = Spawn(fmt::format("{{rotation: [0, {}, 0], children: {}}}", heading, c.parts));
            const Quat turn = scenery->Rotation();
            const float step = c.speed / 60;
            int stalls = 0;
            for (const float radius : {0.5f, 0.6f})
                for (const float angle : {35.3f, 54.7f})
                    for (float start = -4; start < -3; start += 0.03f) {
                        // The wall's face is at z = -0.6, so the walker starts 0.2 or 0.1 away
                        // from it, depending on its radius. The fine spread of starts makes it
                        // meet the post at different points of a step.
                        const auto walker = SpawnWalker(turn * Vec3{start, 0, -1.3f}, radius);
                        // Leads along the wall and into it. Along a plain wall the steeper angle
                        // leaves cos 54.7 = 0.58 of the pace, only a little above the half that is
                        // demanded.
                        const Vec3 way =
                            turn * Vec3{std::cos(glm::radians(angle)), 0, std::sin(glm::radians(angle))} * step;
                        int slow = 0;
                        // Frames for 10 units at either speed, about 60 or 150. Even at 0.58 of
                        // the pace that is enough to get from -4 past x = 1.
                        for (int frame = 0; frame < static_cast<int>(10 / step); ++frame) {
                            const Vec3 before = Feet(walker);
                            Walk(walker, way, 1);
                            slow += Distance(Feet(walker), before) < step / 2;
                        }
                        // Turned back into the wall's own frame, so that x runs along the wall at
                        // every heading and x = 1 lies beyond the post.
                        const Vec3 end = Inverse(turn) * Feet(walker);
                        if ((slow > 0 || end.x < 1) && ++stalls < 5)
                            ADD_FAILURE() << "at " << c.name << " turned by " << heading << ", under half its pace "
                                          << slow << " frames, to " << end.x << ", " << end.z << ", with a radius of "
                                          << radius << ", at " << angle << " degrees from " << start;
                        Destroy(walker->object);
                    }
            EXPECT_EQ(stalls, 0) << c.name << " turned by " << heading;
            Destroy(scenery);
        }
}

TEST_F(Walking, StandsStillInACornerThatItPressesInto)
{
    // A straight wall runs to a corner at the origin, where another leads on into the room: a slanting one, as rooms
    // that bend lay them, or one at right angles beyond a round post, as where a room's walls meet. Pressed
    // into the corner more steeply than the other wall leads away, the walker stands there: it neither slides out
    // along one wall nor back along the other.
    const char* straight = "straight: {BoxCollider: {size: [20, 9, 1.2]}, position: [-10, 0, -0.6], layer: Structure}";
    // Lays a wall of thickness 1 with one end at the origin and its face through it, leading away
    // at `slant` degrees from the line of the straight wall. A slant of 30 gives a turn of 60 and
    // a direction of (0.87, 0, 0.5).
    const auto slanting = [](float slant) {
        const float turn = 90 - slant;
        const Vec3 across{std::cos(glm::radians(turn)), 0, -std::sin(glm::radians(turn))};
        const Vec3 along{std::sin(glm::radians(turn)), 0, std::cos(glm::radians(turn))};
        const Vec3 centre = across * 0.5f + along * 10.0f;
        return fmt::format(
            "slanting: {{BoxCollider: {{size: [1, 9, 20]}}, position: [{}, 0, {}], rotation: [0, {}, 0], "
            "layer: Structure}}",
            centre.x, centre.z, turn);
    };
    const std::string postAndWall = "post: {CapsuleCollider: {radius: 0.85, height: 10, center: [0, 4, 0]}, layer: "
                                    "Structure}, across: {BoxCollider: {size: [1.2, 9, 20]}, position: [0.6, 0, 10], "
                                    "layer: Structure}";
    // `steepest` is where the angles start; they rise from there by 5 to below 90. Each start and
    // its wall's slant add up to 95 degrees, just over the 90 at which the push along that wall
    // turns back toward the corner; the wall beyond the post counts as 90. `reach` is a little
    // more than the resting place's distance from the origin: 0.6 / sin 60 = 0.69 at a slant of
    // 60, and 0.85 + 0.6 = 1.45 at the post.
    const struct {
        std::string name, parts;
        float steepest, reach;
    } corners[] = {
        {"a wall slanting by 30", slanting(30), 65, 0.7f},
        {"a wall slanting by 45", slanting(45), 50, 0.7f},
        {"a wall slanting by 60", slanting(60), 35, 0.7f},
        {"a post between two walls", postAndWall, 5, 1.5f},
    };
    for (const auto& corner : corners) {
        const Ref<Object> scenery = Spawn(fmt::format("{{children: {{{}, {}}}}}", straight, corner.parts));
        for (float angle = corner.steepest; angle < 90; angle += 5)
            for (const float speed : {4, 10, 25}) {
                SCOPED_TRACE(fmt::format("{} degrees into {} at a pace of {}", angle, corner.name, speed));
                const auto walker = SpawnWalker({-2, 0, 0.8f}, 0.6f);
                const Vec3 way = Vec3{std::cos(glm::radians(angle)), 0, -std::sin(glm::radians(angle))} * speed / 60.0f;
                float restless = 0; // How far it goes in the last two seconds, when it has long reached the corner.
                // The first 360 frames are for getting there. At a pace of 4 and 85 degrees the
                // walker makes only 0.35 a second along the wall, about 2.1 in six seconds, which
                // just suffices from x = -2.
                for (int frame = 0; frame < 480; ++frame) {
                    const Vec3 before = Feet(walker);
                    Walk(walker, way, 1);
                    restless += frame >= 360 ? Distance(Feet(walker), before) : 0;
                }
                // The sum of all steps and not the distance between two places, so trembling to
                // and fro counts too.
                EXPECT_LT(restless, 0.1f);
                EXPECT_LT(Distance(Feet(walker), {0, 0, 0}), corner.reach);
                Destroy(walker->object);
            }
        Destroy(scenery);
    }
}

} // namespace
