/*
 * Checks shapes, camera and renderer from YAML text through to pixels. The Models tests look at
 * baked geometry, load faults, shared descriptions and camera sums, while the Drawing tests take a
 * screenshot and compare the pixel at a world position with a colour that can be worked out by
 * hand. In the drawn scenes a smaller z is nearer to the camera, and the solid shapes whose pixels
 * are read are emissive, so that their colours can be compared exactly.
 */
#include "platform/render/Geometry.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/scene/Application.h"
#include "support/DrawingTest.h"

namespace {

using Models = EngineTest;
using Drawing = DrawingTest;

const Rgb black{0, 0, 0};
const Rgb red{255, 0, 0};

/// Comes out right only when the faces close the solid and all look outward.
float Volume(const Geometry& geometry)
{
    // Sums signed pyramids between the origin and each triangle. A face that looks away from the
    // origin adds its pyramid and one that looks towards it takes its pyramid away, so whatever
    // lies outside the solid cancels out.
    float volume = 0;
    for (const Geometry::Chunk& chunk : geometry.chunks) {
        // The corners of all faces in a chunk lie in one row, so the pointer has to move on by
        // cornerCount after each face.
        const Geometry::Corner* corners = chunk.corners.data();
        for (const Geometry::Face& face : chunk.faces) {
            const Vec3 first = corners->position;
            // Fans the face out from its first corner: four corners give the triangles 0-1-2 and
            // 0-2-3. The length of the cross product is twice the triangle's area and has no sign,
            // so the direction comes from the face's normal alone. Half the area times a third of
            // the height makes the 6.
            for (int i = 2; i < face.cornerCount; ++i)
                volume += glm::length(glm::cross(corners[i - 1].position - first, corners[i].position - first)) *
                          glm::dot(face.normal, first) / 6;
            corners += face.cornerCount;
        }
    }
    return volume;
}

TEST_F(Models, SolidsAreClosedAndFaceOutward)
{
    // The volumes are worked out by hand. Taper 0 makes a pyramid, 27 / 3 = 9, and leaning it
    // changes nothing. The copies multiply: mirror 2, row 3, circle 2 and grid 2 * 1 * 2 give 48.
    // A cone with 4 sides stands on a square of diagonal 2, so 2 * 3 / 3 = 2. The sphere stays a
    // little under the true 4.19 because its sides are flat.
    const struct {
        const char* shape;
        float volume;
    } cases[] = {
        {"box: [1, 2, 9], turn: [10, 20, 30]", 18},
        {"box: 2, bevel: 1", 2 + 2 / 3.0f},
        {"box: 3, taper: 0, lean: [1, 0]", 9},
        {"box: 1, mirror: true, row: {count: 3}, circle: {count: 2, radius: 4}, grid: {count: [2, 1, 2]}", 48},
        {"wedge: 2", 4},
        {"cylinder: [20, 1, 20], sides: 6", 259.81f},
        {"cone: [2, 3, 2], sides: 4", 2},
        {"sphere: 2, sides: 64", 4.17f},
        {"lathe: [[1, 2], [1, 0]], sides: 4", 4},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2", 6},
        {"rod: [[0, 0, 0], [0, 1, 0], [0, 3, 0]], width: 2", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        // The offset moves the solid away from the origin. A missing face would then change the
        // sum, even one whose plane would otherwise have passed through the origin and added
        // nothing.
        const auto object = Spawn(fmt::format("Mesh: {{shapes: [{{at: [3, 2, 1], {}}}]}}", c.shape));
        EXPECT_NEAR(Volume(Bake(object->Get<Mesh>()->shapes)), c.volume, 0.02f);
    }
}

TEST_F(Models, BrokenShapesAreReported)
{
    // A group that names itself, for the case that must end in a fault instead of endless nesting.
    Write("Models/knot", "[{group: Models/knot}]");
    const std::pair<const char*, const char*> cases[] = {
        {"Mesh: {shapes: [{box: 1, cone: 1}]}", "expected one of"},
        {"Mesh: {shapes: [{cone: 1, sides: 0}]}", "'sides'"},
        {"Mesh: {shapes: [{box: 1, grid: {count: [999, 999, 999]}}]}", "too many copies"},
        {"Mesh: {shapes: Models/knot}", "containing itself"},
        {"SkinnedMesh: {shapes: [{box: 1, bone: tail}]}", "no object 'tail'"},
    };
    int number = 0;
    for (const auto& [yaml, problem] : cases) {
        // Each case gets a name of its own, broken1 to broken5, as the engine is not restarted
        // between them.
        const std::string path = fmt::format("broken{}", ++number);
        Write(path, yaml);
        EXPECT_FALSE(Content::Load(path));
        // ElementsAre with a single matcher also demands that there is exactly one fault, so a
        // follow-up complaint about the same mistake fails the test.
        EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr(problem)));
    }
}

TEST_F(Models, OnlyShapesThatAreWrittenAlikeShareTheirDescription)
{
    // The shape reads the same in each text, 'color: =tint', and only the variable's value
    // differs. Sharing must therefore depend on the value put in, or ash and gold would end up
    // with one description.
    const auto describe = [&](const char* tint) {
        const auto yaml = fmt::format("{{let: {{tint: {}}}, Mesh: {{shapes: [{{box: 1, color: =tint}}]}}}}", tint);
        return Spawn(yaml)->Get<Mesh>()->shapes.Shared();
    };
    EXPECT_EQ(describe("ash"), describe("ash"));
    EXPECT_NE(describe("ash"), describe("gold"));
}

TEST_F(Models, NoScreenShowsLessThanTheWideOneAndRaysMeetWhatIsUnderThePointer)
{
    const auto camera = Spawn("{position: [3, 20, -20], rotation: [45, 0, 0], Camera: {size: 9}}")->Get<Camera>();
    // The screens are 4:3, 16:9 and 21:9. A half extent of 16 by 9 fits the middle one exactly.
    // The narrow one needs a half height of 12 to keep the 16, and the wide one reaches 21
    // sideways at a half height of 9.
    for (const Vec2i& screen : {Vec2i{1024, 768}, Vec2i{1920, 1080}, Vec2i{2520, 1080}}) {
        Application::Get().screenSize = screen;
        EXPECT_GE(camera->HalfExtent().x, 15.99f);
        EXPECT_GE(camera->HalfExtent().y, 8.99f);

        const Vec3 target{7, 0, 4};
        const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
        // Follows the ray to the ground, where y is 0, and should arrive at the target it was
        // aimed through. Dividing by direction.y makes the length of the direction irrelevant, but
        // the ray must not run level.
        EXPECT_LT(Distance(ray.origin - ray.direction * ray.origin.y / ray.direction.y, target), 1e-3f);
    }
}

TEST_F(Drawing, GarmentFollowsTheBonesThatItIsGiven)
{
    Spawn("Camera: {}");
    // The bone is given by name and found among the object's children, so the box appears at the
    // arm and not at the garment's own position.
    const auto garment = Spawn(R"(
        SkinnedMesh: {shapes: [{bone: arm, box: 1, color: ff0000, emissive: 1}]}
        children: {arm: {position: [-4, 0, 5]}})")
                             ->Get<SkinnedMesh>();
    EXPECT_EQ(At(renderer->Screenshot(), {-4, 0, 5}), red);

    // The new bone is mirrored in x and flat in z. Its scale has a determinant of 0 and cannot be
    // inverted, yet the box must still be drawn, and no longer at the old arm.
    garment->bones = {Spawn("{position: [4, 0, 5], scale: [-1, 1, 0]}")};
    const Bitmap picture = renderer->Screenshot();
    EXPECT_EQ(At(picture, {-4, 0, 5}), black);
    EXPECT_EQ(At(picture, {4, 0, 5}), red);

    // With an empty bone the shape has to vanish, not stay where it was last drawn.
    garment->bones = {{}};
    EXPECT_EQ(At(renderer->Screenshot(), {4, 0, 5}), black);
}

TEST_F(Drawing, SeeThroughThingsBlendFromBackToFrontAndHideBehindSolidOnes)
{
    Spawn(R"(
        Camera: {}
        children:
          near: {position: [0, 0, 3], Mesh: {shapes: [{box: [9, 1, 1], color: ff0000/0.6, emissive: 1}]}}
          far: {position: [0, 0, 9], Mesh: {additive: true, shapes: [{box: [9, 1, 1], color: 00ff00}]}}
          wall: {position: [3, 0, 6], Mesh: {shapes: [{box: 1, color: 0000ff, emissive: 1}]}}
          outside: {position: [40, 0, 6], Mesh: {shapes: [{sphere: 3, sides: 64}]}})");
    const Bitmap picture = renderer->Screenshot();
    // The far box adds green to black, then the near one covers it at 0.6: red 0.6 * 255 = 153 and
    // green 0.4 * 255 = 102. Blending in the other order would leave green at 255.
    EXPECT_EQ(At(picture, {0, 0, 0}), Rgb(153, 102, 0));
    // Here the wall at z 6 hides the green box at z 9 but not the red one at z 3, so blue takes
    // the place of green.
    EXPECT_EQ(At(picture, {3, 0, 0}), Rgb(153, 0, 102));
    // The sphere at x 40 is outside the picture. With 64 sides it would exceed this limit by
    // itself, so the count shows that it was skipped.
    EXPECT_LT(renderer->TriangleCount(), 20u);
}

TEST_F(Drawing, MarkedFiguresShowTheirSilhouetteWhereTheyAreHidden)
{
    // Each column has a red figure behind a blue cover, which is scenery or another figure. All stand above the fog.
    constexpr const char* hero = "{color: ffff00, overFigures: true}";
    constexpr const char* foe = "{color: 00ff00}";
    // Any silhouette shows through scenery, but only one with overFigures shows through another
    // figure. The last case lies just 0.2 deep, which is too shallow to count as hidden.
    const struct {
        const char* silhouette;
        bool coverIsFigure;
        float depthBehind;
        bool shows;
    } cases[] = {
        {foe, false, 2, true}, {hero, false, 2, true}, {nullptr, false, 2, false},
        {foe, true, 2, false}, {hero, true, 2, true},  {foe, false, 0.2f, false}, // A foot in the floor.
    };
    const Rgb blue{0, 0, 255};
    Spawn("Camera: {}");
    for (int i = 0; i < std::ssize(cases); ++i) {
        const auto& c = cases[i];
        // Six columns, 5 apart, from -12.5 to 12.5, so that boxes 2 wide never overlap.
        const float x = -12.5f + 5 * static_cast<float>(i);
        const char* cover = c.coverIsFigure ? "SkinnedMesh" : "Mesh";
        Spawn(fmt::format("{{position: [{}, 4, 4], {}: {{rim: 0, shapes: [{{box: 2, color: 0000ff, emissive: 1}}]}}}}",
                          x, cover));
        // The cover's front is at z 3, and a box of 1 centred at 3.5 + depthBehind has its front
        // at 3 + depthBehind. The field is thus the distance between the two fronts. The
        // silhouette is passed as an argument, so its braces need no doubling.
        Spawn(fmt::format(
            "{{position: [{}, 4, {}], {} SkinnedMesh: {{shapes: [{{box: 1, color: ff0000, emissive: 1}}]}}}}", x,
            3.5f + c.depthBehind, c.silhouette ? fmt::format("Silhouette: {},", c.silhouette) : std::string{}));
    }

    const Bitmap picture = renderer->Screenshot();
    for (int i = 0; i < std::ssize(cases); ++i) {
        SCOPED_TRACE(i);
        const Rgb seen = At(picture, {-12.5f + 5 * static_cast<float>(i), 4, 0});
        EXPECT_EQ(seen != blue, cases[i].shows) << seen;
    }
}

TEST_F(Drawing, AFigureThatShowsThroughOthersKeepsItsOwnColoursWhereItIsSeen)
{
    // The second box lies behind the first, and a foe's silhouette behind the whole figure, above the fog.
    Spawn(R"(
        Camera: {}
        children:
          hero:
            position: [0, 4, 6]
            Silhouette: {color: ffff00, overFigures: true}
            SkinnedMesh: {shapes: [{box: 2, color: ff0000, emissive: 1}, {box: [4, 1, 1], at: [0, 0, 2], color: ff0000, emissive: 1}]}
          foe:
            position: [0, 4, 12]
            Silhouette: {color: 00ff00}
            SkinnedMesh: {shapes: [{box: 9, color: 0000ff, emissive: 1}]}
          pillar: {position: [0, 4, 10], Mesh: {shapes: [{box: [20, 20, 1], color: ffffff, emissive: 1}]}})");
    const Bitmap picture = renderer->Screenshot();
    // In the middle the first box hides the second. A figure must not count as hidden by itself,
    // or yellow would appear here.
    EXPECT_EQ(At(picture, {0, 4, 0}), red);
    // At x 1.5 the first box has ended, as it reaches only to 1, while the second reaches to 2.
    EXPECT_EQ(At(picture, {1.5f, 4, 0}), red);
    EXPECT_NE(At(picture, {3, 7, 0}), Rgb(255, 255, 255));
}

TEST_F(Drawing, TheLightOfAMarkedFigureShowsFaintlyWhereItIsHidden)
{
    Spawn(R"(
        Camera: {}
        children:
          wall: {position: [0, 4, 4], Mesh: {shapes: [{box: [20, 4, 2], color: 0000ff, emissive: 1}]}}
          foe:
            position: [-3, 4, 8]
            Silhouette: {color: 00ff00/0, showsLight: true}
            children: {glint: {Mesh: {additive: true, shapes: [{box: 1, color: ff0000}]}}}
          hero:
            position: [3, 4, 8]
            Silhouette: {color: 00ff00/0, overFigures: true}
            children: {slash: {Mesh: {additive: true, shapes: [{box: 1, color: ff0000}]}}})");
    const Bitmap picture = renderer->Screenshot();
    // Both silhouettes are fully clear and the wall has no red, so all red here is the glint's own
    // light, at about half of 255.
    EXPECT_NEAR(At(picture, {-3, 4, 0}).r, 128, 2);
    // Without showsLight nothing comes through, although overFigures is set.
    EXPECT_EQ(At(picture, {3, 4, 0}), Rgb(0, 0, 255));
}

TEST_F(Drawing, AnOutlinedFigureStandsOutOfTheLightOverItWhileTheGlintsOverItStillShow)
{
    // A grey blast lies over a red hero, in the open and inside a green foe, and a foe's blue glint over its middle. A
    // clear silhouette still keeps the outline from filling the part of the hero that is hidden.
    Spawn(R"(
        Camera: {}
        children: {blast: {position: [0, 4, 2], Mesh: {additive: true, shapes: [{box: [20, 6, 0.5], color: 808080}]}}})");
    // The foe's box reaches 1.5 to each side and starts at z 4.5, so it covers the whole hero,
    // whose box reaches 1 and starts at z 7.
    const struct {
        float x;
        bool inside;
        const char* silhouette;
    } cases[] = {{-6, false, "ffff00/0.5"}, {0, true, "ffff00/0.5"}, {6, true, "ffff00/0"}};
    for (const auto& c : cases) {
        Spawn(fmt::format(R"(
            position: [{}, 4, 8]
            Silhouette: {{color: {}, overFigures: true, outline: 000000}}
            SkinnedMesh: {{shapes: [{{box: 2, color: ff0000, emissive: 1}}]}})",
                          c.x, c.silhouette));
        Spawn(fmt::format("{{position: [{}, 4, 3], Mesh: {{additive: true, shapes: [{{box: 0.5, color: 0000ff}}]}}}}",
                          c.x));
        if (c.inside)
            Spawn(fmt::format(
                "{{position: [{}, 4, 6], SkinnedMesh: {{shapes: [{{box: 3, color: 00ff00, emissive: 1}}]}}}}", c.x));
    }

    const Bitmap picture = renderer->Screenshot();
    // The blast adds 128 to each channel it is drawn over, so a pixel below 64 can only be an
    // outline that the blast did not brighten.
    const auto isDark = [](const Rgb& seen) { return std::max({seen.r, seen.g, seen.b}) < 64; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // The edge of the hero lies 1 to the right of its middle, and a pixel is 0.025 wide.
        std::vector<Rgb> acrossEdge;
        // Steps of 0.01 are finer than a pixel, so even an outline one pixel wide cannot slip
        // between two samples.
        for (float x = 0.7f; x < 1.3f; x += 0.01f)
            acrossEdge.push_back(At(picture, {c.x + x, 4, 0}));
        EXPECT_TRUE(std::ranges::any_of(acrossEdge, isDark)) << acrossEdge.front() << ", " << acrossEdge.back();
        EXPECT_GE(At(picture, {c.x, 4, 0}).b, 200);
        // Inside the edge and beyond it the picture must stay bright, which keeps the outline a
        // thin line and not a dark area.
        EXPECT_FALSE(isDark(At(picture, {c.x - 0.7f, 4, 0})));
        EXPECT_FALSE(isDark(At(picture, {c.x + 1.3f, 4, 0})));
    }
}

} // namespace
