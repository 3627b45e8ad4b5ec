/*
 * Checks whole rendered frames: one test walks a figure through a spawned scene until a fire
 * lights, the other lays block effects over a plain ball. Pixels from a screenshot taken before
 * are compared with those after, and the recorded sound shows when the fire was lit. The fixture
 * hands its component registration to the options in its constructor, ahead of any Spawn that
 * names those components.
 */
#include "interface/Addons/Pixelation/PixelationComponents.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/physics/CharacterController.h"
#include "support/DrawingTest.h"

namespace {

class Beacon final : public Component {
public:
    Ref<Object> fire;

    DATA_FIELDS(fire)

private:
    void OnOverlap(Object&) override
    {
        // The burning fire is itself the flag: a second overlap returns here, so the sound is not
        // started again.
        if (fire->IsActive())
            return;
        fire->SetActive(true);
        object->Get<AudioSource>()->Play();
    }
};

class Showcase : public DrawingTest {
protected:
    Showcase()
    {
        options.registerComponents = [](ComponentRegistry& registry) {
            RegisterPixelationComponents(registry);
            registry.Add<Beacon>("Beacon");
        };
    }
};

TEST_F(Showcase, FigureWalksUpARampAndLightsABeacon)
{
    Audio::Get().StartRecording();
    const auto scene = Spawn("base: Showcase/scene");
    const auto figure = scene->Find("figure");
    const auto fire = scene->Find("dais/fire");
    const Vec3 start = figure->Position();
    RunFrames();
    const Bitmap before = renderer->Screenshot();
    EXPECT_GT(At(before, start).r, 2 * At(before, start).g) << "the figure's red chest";

    // Takes one step on each call, pressing down by 0.1 to stay on the ramp, then tells whether x
    // has passed 3.
    const auto walk = [&] {
        figure->Get<CharacterController>()->Move({0.08f, -0.1f, 0});
        return figure->Position().x > 3;
    };
    ASSERT_TRUE(RunUntil(walk));
    EXPECT_LT(std::ranges::max(Audio::Get().TakeRecording()), 1e-4f);
    // walk() has to stand first: with the fire first, && would skip the step while the fire is
    // out, and the figure would never reach it.
    ASSERT_TRUE(RunUntil([&] { return walk() && fire->IsActive(); }));
    RunSeconds(0.8);
    EXPECT_GT(std::ranges::max(Audio::Get().TakeRecording()), 0.02f);
    EXPECT_NEAR(figure->Position().y, start.y + 1.5f, 0.1f);

    const Bitmap after = renderer->Screenshot();
    after.SavePng(BuildFolder() / "showcase.png");
    const Vec3 nearFire{6.5f, 1.5f, -1.5f};
    EXPECT_LT(At(after, start).r, At(before, start).r / 2) << "the figure has left";
    EXPECT_GT(At(after, nearFire).r, At(before, nearFire).r + 40) << "the pool of light";
    EXPECT_EQ(At(after, figure->Find("tag")->Position()), Rgb(0x6f, 0xe0, 0x8a)) << "the bar in the world";
    EXPECT_EQ(Rgb(after, {4, 360}), Rgb(0x20, 0x30, 0x50)) << "the backdrop beside the yard";
    EXPECT_NE(Rgb(after, {300, 360}), Rgb(0x20, 0x30, 0x50)) << "the yard before the backdrop";
    EXPECT_EQ(Rgb(after, {1260, 20}), Rgb(0xff, 0x7a, 0x2f)) << "the swatch";
    EXPECT_EQ(Rgb(after, {1220, 20}).r, Rgb(after, {1220, 20}).b) << "the greyed swatch";
    EXPECT_EQ(Rgb(after, {1200, 570}), Rgb(0x4f, 0xe0, 0xd0)) << "the list's second entry";
    EXPECT_NE(Rgb(after, {1200, 540}), Rgb(0x4f, 0xe0, 0xd0)) << "its clipped end";
}

TEST_F(Showcase, PixelEffectsDrawSquareBlocksOnlyWhileTheirVolumeIsActive)
{
    Spawn(
        "{Camera: {}, children: {ball: {position: [0, 0, 5], Mesh: {shapes: [{sphere: 12, sides: 16, color: ash}]}}}}");
    // Compares each sampled pixel with the corner of its block: for side 10, x = 33 is held
    // against 30. Steps of 3 reach every offset within a block of 10.
    const auto showsBlocks = [&](int side) {
        const Bitmap picture = renderer->Screenshot();
        for (int y = 0; y < 720; y += 3)
            for (int x = 0; x < 1280; x += 3)
                if (picture.At({x, y}) != picture.At({x / side * side, y / side * side}))
                    return false;
        return true;
    };

    const auto volume = Spawn("{PostVolume: {}, Chunkyv2: {}, Pixelationv2: {}}");
    EXPECT_TRUE(showsBlocks(10));
    // Rules out a blank picture, which would pass for blocks of any size.
    EXPECT_FALSE(showsBlocks(20));
    volume->SetActive(false);
    EXPECT_FALSE(showsBlocks(10));

    Spawn("{PostVolume: {}, Chunkyv2: {SprTex: Art/chunky_tile, Color: ffff00}}");
    const Bitmap tiles = renderer->Screenshot();
    EXPECT_GT(Rgb(tiles, {660, 383}).r, Rgb(tiles, {663, 380}).r) << "a tile is lit from its upper left";
    // The tint ffff00 has no blue, so none may be left.
    EXPECT_EQ(Rgb(tiles, {660, 383}).b, 0);
}

} // namespace
