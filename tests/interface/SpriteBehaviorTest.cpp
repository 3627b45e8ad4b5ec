/*
 * Plays the two sprite animators on small spawned widgets and reads colour, scale, rotation and
 * position after set times. The fixture registers both components by name, so that the spawned
 * text can use them. The times add up within a test, since each RunSeconds goes on from the last.
 */
#include "interface/SpriteBehavior.h"

#include "interface/SpriteTransformAnimation.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

class WidgetAnimation : public EngineTest {
protected:
    WidgetAnimation()
    {
        options.registerComponents = [](ComponentRegistry& registry) {
            registry.Add<SpriteBehavior>("SpriteBehavior");
            registry.Add<SpriteTransformAnimation>("SpriteTransformAnimation");
        };
    }
};

TEST_F(WidgetAnimation, AFadeReachesDirectChildrenAndThenLeavesThemAlone)
{
    const Ref<Object> frame = Spawn(R"(
Image: {}
SpriteBehavior: {speed: 1, fade: true, alphaLevel: 0.5, fadeDelay: 3}
children: {label: {Text: {}, children: {icon: {Image: {}}}}}
)");
    // A reference to the live alpha: later reads follow the fade, and the write of 0.7 below lands
    // on the label itself.
    float& opacity = frame->Find("label")->Get<Text>()->color.a;
    RunFrames();
    EXPECT_EQ(frame->Get<Image>()->color.a, 0);
    EXPECT_EQ(opacity, 0);

    // The delay of 3 still holds 0.5 after 2 s; at 3.5 s, half a second into the fade, 0.25 is
    // left; by 4.5 s it is gone.
    frame->Get<SpriteBehavior>()->Fade(false);
    RunSeconds(2);
    EXPECT_NEAR(opacity, 0.5f, 0.02f);
    RunSeconds(1.5);
    EXPECT_NEAR(opacity, 0.25f, 0.02f);
    RunSeconds(1);
    EXPECT_LE(opacity, 0);
    EXPECT_EQ(frame->Find("label/icon")->Get<Image>()->color.a, 1);

    // A fade that still ran would overwrite this value.
    opacity = 0.7f;
    RunSeconds(4);
    EXPECT_EQ(opacity, 0.7f);
}

TEST_F(WidgetAnimation, APulseSwingsAboutItsStartAndAResetRestoresIt)
{
    const Ref<Object> flare = Spawn("{Image: {}, SpriteBehavior: {value: 0.2, period: 2, rotation: 60}}");
    RunSeconds(1.5);
    EXPECT_NEAR(flare->LocalScale().x, 1.15f, 0.01f);
    // 60 degrees a second for 1.5 s make a clockwise quarter turn, which points the right side
    // down.
    EXPECT_NEAR(flare->Right().y, -1, 0.01f);
    RunSeconds(2);
    EXPECT_NEAR(flare->LocalScale().x, 0.95f, 0.01f);

    flare->Get<SpriteBehavior>()->ResetBehavior();
    RunFrames();
    EXPECT_EQ(flare->LocalScale(), Vec3{1});
    EXPECT_EQ(flare->Get<Image>()->color, opaqueWhite);
}

TEST_F(WidgetAnimation, TheLightAnimatorTintsFirstSpinsAnticlockwiseAndJittersAboutTheOrigin)
{
    const Ref<Object> spark = Spawn(R"(
position: [50, 0, 0]
Image: {}
SpriteTransformAnimation: {speed: 1, lerpPower: 0.5, changeColor: ff0000, rotation: 90, transformFloatPower: 1}
)");
    const float& green = spark->Get<Image>()->color.g;
    RunSeconds(0.95);
    EXPECT_NEAR(green, 0, 0.01f);
    // 0.95 s at 90 degrees a second are 85.5 degrees, whose sine, 0.997, is within the tolerance.
    EXPECT_NEAR(spark->Right().y, 1, 0.01f);
    RunSeconds(0.5);
    EXPECT_NEAR(green, 1, 0.01f);

    spark->Get<SpriteTransformAnimation>()->Activate();
    RunSeconds(0.3);
    EXPECT_NEAR(green, 0, 0.01f);

    RunSeconds(30);
    // It was spawned at x = 50, so the jitter replaces that position instead of adding to it.
    EXPECT_LT(glm::length(spark->LocalPosition()), 2);
}

} // namespace
