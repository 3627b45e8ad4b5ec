/*
 * Checks what the player sees: effects that detach and expire, the animation states of a figure,
 * the shake after a hit, and clothes bound to a skeleton. The scenes are small objects described
 * in text, and the tests read transforms, state names and bone lists after simulated time has
 * passed.
 */
#include "combat/ClothObject.h"
#include "combat/Model.h"
#include "combat/ObjectShaker.h"
#include "combat/SpecialFx.h"
#include "platform/animation/Animator.h"
#include "platform/render/SkinnedMesh.h"
#include "support/CombatTest.h"

namespace {

using Presentation = CombatTest;

TEST_F(Presentation, AnEffectLeavesItsParentAndThenTheScene)
{
    const auto holder = Spawn("children: {fx: {SpecialFx: {attachTime: 0.5, lifeTime: 1}}}");
    // Found while it is still a child of the holder; once 0.5 s have passed it no longer follows.
    const auto effect = holder->Find("fx");
    holder->SetPosition({1, 0, 0});
    RunSeconds(0.6);
    holder->SetPosition({2, 0, 0});
    EXPECT_EQ(effect->Position().x, 1);
    RunSeconds(0.5);
    EXPECT_FALSE(effect);
}

TEST_F(Presentation, TheFigureActsOutWalkWindUpCastAndStun)
{
    const auto foe = SpawnFoe({.rest = R"(children: {body: {children: {modelSlot: {children: {model: {Animator: {
        controller: {states: {
          idle: {when: {state: 0}, loop: true, length: 1},
          run: {when: {state: 1}, loop: true, length: 1},
          draw: {length: 1},
          swing: {speedBy: actionSpeed, ease: Linear, keys: {0: rest, 1: {hand: {position: [1, 0, 0]}}}},
          stunBack1: {length: 1}}}}}}}}}})"});
    // Waits up to 1 s for a state, so consecutive calls also check the order in which the states
    // come.
    const auto reaches = [&](std::string_view state) {
        return RunUntil([&] { return foe->animator->CurrentState() == state; }, 1);
    };
    foe->Set_Move({0, 0, 5});
    EXPECT_TRUE(reaches("run"));
    EXPECT_TRUE(reaches("idle"));

    Teach(foe, 0, "", {"precastAnimationName: draw, animationName: swing, castDelay: 0.2, lockTime: 0.2"});
    foe->SetCast(0, 0.2f);
    EXPECT_TRUE(reaches("draw"));
    EXPECT_TRUE(reaches("swing"));
    EXPECT_TRUE(reaches("idle"));

    const auto swung = [&] { return foe->characterModel->weaponSlot->LocalPosition().x; };
    // Without an animation for the wind-up the swing itself is used, held at its first pose. Once
    // released it runs at double speed: 0.25 s x 2 is half of the one-second clip, so the hand has
    // gone half of its one unit.
    Teach(foe, 1, "", {"animationName: swing, actionSpeedMod: 2, precastAnimationDelayTime: 0.25, castDelay: 4"});
    foe->SetCast(1, 0.2f);
    RunSeconds(0.5);
    EXPECT_NEAR(swung(), 0, 0.05) << "the first pose is held";
    RunSeconds(0.25);
    EXPECT_NEAR(swung(), 0.5, 0.08);

    // The wind-up of 4 s is still running here, so a return to idle within a second shows that the
    // stun has ended it.
    foe->DoDamage({.impact = 40, .isHit = true, .isBackstab = true});
    EXPECT_TRUE(reaches("stunBack1"));
    EXPECT_TRUE(reaches("idle"));
}

TEST_F(Presentation, AHitShakesTheModelAndLeavesItAtRest)
{
    const auto foe = SpawnFoe();
    foe->DoDamage({.amount = 1, .isHit = true});
    RunFrames();
    EXPECT_THAT(glm::length(foe->modelSlot->LocalPosition()), testing::AllOf(testing::Gt(0), testing::Le(0.2f)));
    RunSeconds(0.2);
    EXPECT_EQ(foe->modelSlot->LocalPosition(), Vec3{});
}

// Bones are matched by name in the garment's order. Head is found, tail is not, and binding stops
// there: hip stays empty although the wearer has one, and the failure is logged once.
TEST_F(Presentation, AGarmentBindsToItsWearersBonesUpToTheFirstThatIsMissing)
{
    const auto wearer = Spawn("children: {hip: {}, head: {}}");
    const auto garment = Spawn("children: {head: {}, tail: {}, hip: {}}");
    for (const Ref<Object>& figure : {wearer, garment}) {
        const auto mesh = figure->Add<SkinnedMesh>();
        for (Object& bone : figure->Children())
            mesh->bones.emplace_back(bone);
    }
    garment->Add<ClothObject>()->target = wearer;
    RunFrames();

    const Ref<Object> none;
    EXPECT_EQ(garment->Get<SkinnedMesh>()->bones, (std::vector{wearer->Find("head"), none, none}));
    EXPECT_EQ(Logged("Unable to map bone \"tail\" to target skeleton."), 1);
}

} // namespace
