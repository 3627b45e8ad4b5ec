#include "combat/ClothObject.h"
#include "combat/ObjectShaker.h"
#include "combat/SpecialFx.h"
#include "platform/render/SkinnedMesh.h"
#include "support/CombatTest.h"

namespace {

using Presentation = CombatTest;

TEST_F(Presentation, AnEffectLeavesItsParentAndThenTheScene)
{
    const auto holder = Spawn("children: {fx: {SpecialFx: {attachTime: 0.5, lifeTime: 1}}}");
    const auto effect = holder->Find("fx");
    holder->SetPosition({1, 0, 0});
    RunSeconds(0.6);
    holder->SetPosition({2, 0, 0});
    EXPECT_EQ(effect->Position().x, 1);
    RunSeconds(0.5);
    EXPECT_FALSE(effect);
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
