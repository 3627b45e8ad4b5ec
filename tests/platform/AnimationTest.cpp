/*
 * Spawns figures, particle systems and trails from YAML text, moves time on, and compares the
 * poses, states and counts with values worked out by hand. SpawnFigure builds a chest with an arm
 * and fills the fixture's references, so it has to run before a test touches the animator;
 * SpawnFighter adds controllers that build on each other. Time passes either through Advance,
 * which moves one animator alone, or through whole frames of the engine. The particle and trail
 * tests need no fixture state and read their results through Count and View.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/Trail.h"
#include "platform/render/Mesh.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Animating : public EngineTest {
protected:
    /// A figure whose arm rests at x = 10.
    void SpawnFigure(std::string_view controller)
    {
        // The children go in as an argument, so their braces stay single, while those of the
        // format string are doubled. The controller may be an inline map or the name of content
        // written before.
        figure = Spawn(fmt::format("Animator: {{controller: {}}}\n{}", controller,
                                   "children: {chest: {Mesh: {}, children: {arm: {position: [10, 0, 0]}}}}"));
        animator = figure->Get<Animator>();
        arm = figure->Find("chest/arm");
    }

    // Controllers merge along `base`. The last one reaches body twice, directly and through bow,
    // which is allowed; only a controller that contains itself is a fault.
    void SpawnFighter()
    {
        // swing, roll and draw have no `when`, so parameters alone do not lead to them: they start
        // through Play or another state's `next`.
        Write("body", R"(
            poses: {ready: {arm: {position: [0, 0, 0]}}}
            states:
              idle: {when: {state: 0}, loop: true, keys: {0: ready}}
              run: {when: {state: 1}, loop: true, keys: {0: {chest: [20, 0, 0]}}}
              swing: {speedBy: actionSpeed, ease: Linear, keys: {0: {arm: {position: 4}}, 1: {arm: {position: 8}}}}
              roll: {length: 0.5, finish: true}
              draw: {length: 0.2, next: swing})");
        Write("bow",
              "{base: body, states: {aim: {when: {state: 0, idleAnim: 3}}, skid: {when: {stop: 1}, from: run}}}");
        // Replaces the pose that body's idle refers to by name. The arm then idles at offset 1 and
        // not 0, which shows that pose names are looked up after the merge.
        SpawnFigure("{base: [body, bow], poses: {ready: {arm: {position: 1}}}}");
        RunFrames();
    }

    float ArmOffset() const { return arm->LocalPosition().x - 10; }

    Ref<Object> figure;
    Ref<Object> arm;
    Ref<Animator> animator;
};

TEST_F(Animating, KeysAreOffsetsFromRest)
{
    // Without a key at 0 a clip starts from rest: 4 at second 2 gives 1 at 0.5. Past the last key
    // the pose holds. A key that does not mention the arm is no stop on its way, so the third row
    // is halfway, at 2. Easing In squares the progress: 4 * 0.5 * 0.5 = 1. Speed -1 runs from the
    // end, so 0.5 reads second 1.5. The loop of length 4 blends from 6 at second 2 to 3 at second
    // 5, the first key's next round: 5 at 3, and 3.5 at 4.5.
    const struct {
        const char* state;
        float seconds, offset;
    } cases[] = {
        {"keys: {2: {arm: {position: 4}}}", 0.5f, 1},
        {"keys: {2: {arm: {position: 4}}}", 9, 4},
        {"keys: {1: {chest: [0, 0, 0], absent: [0, 0, 0]}, 2: {chest/arm: {position: 4}}}", 1, 2},
        {"keys: {1: {arm: {position: 4}}, 2: rest}", 1.75f, 1},
        {"keys: {2: {ease: In, arm: {position: 4}}}", 1, 1},
        {"speed: -1, keys: {2: {arm: {position: 4}}}", 0.5f, 3},
        {"loop: true, length: 4, keys: {1: {arm: {position: 3}}, 2: {arm: {position: 6}}}", 4.5f, 3.5f},
        {"loop: true, length: 4, keys: {1: {arm: {position: 3}}, 2: {arm: {position: 6}}}", 3, 5},
        {"loop: true, speed: -1, keys: {0: rest, 2: {arm: {position: 4}}}", 2.5f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        SpawnFigure(fmt::format("{{states: {{clip: {{ease: Linear, {}}}}}}}", c.state));
        animator->Advance(c.seconds);
        EXPECT_NEAR(ArmOffset(), c.offset, 1e-4f);
    }
}

TEST_F(Animating, ASpinTakesEveryTurnButDoesNotUnwindAfterward)
{
    // 720 degrees a second for 0.375 seconds make 270, which faces -x. A shortest-way blend would
    // lose the whole turns.
    SpawnFigure("{states: {spin: {ease: Linear, keys: {1: {arm: [0, 720, 0]}}}, idle: {fade: 1}}}");
    animator->Advance(0.375f);
    EXPECT_NEAR(arm->Forward().x, -1, 1e-4f);
    animator->Advance(1);
    animator->Play("idle");
    // A quarter into the fade, a linear unwinding of 720 degrees would stand at 540 and face
    // backward. The two turns equal rest, so the arm keeps facing forward.
    animator->Advance(0.25f);
    EXPECT_NEAR(arm->Forward().z, 1, 1e-4f);
}

TEST_F(Animating, ParametersChooseTheMostParticularState)
{
    SpawnFighter();
    // Values last from row to row, so the order matters. aim beats idle by meeting two conditions.
    // With state at 2 nothing matches and aim stays, even when stop is 1, because skid can only
    // follow run. In run the same stop leads to skid, although run still matches.
    const struct {
        const char* parameter;
        int value;
        const char* state;
    } steps[] = {{"idleAnim", 2, "idle"}, {"idleAnim", 3, "aim"}, {"state", 2, "aim"}, {"stop", 1, "aim"},
                 {"stop", 0, "aim"},      {"state", 1, "run"},    {"stop", 1, "skid"}, {"unread", 1, "skid"}};
    for (const auto& step : steps) {
        animator->SetInteger(step.parameter, step.value);
        RunFrames(2);
        EXPECT_EQ(animator->CurrentState(), step.state) << step.parameter << " = " << step.value;
    }
}

TEST_F(Animating, AnActionHoldsItsFirstPoseThenPlaysAndFadesBack)
{
    SpawnFighter();
    EXPECT_FLOAT_EQ(ArmOffset(), 1);
    // No state asks for 2, so neither idle nor run takes over from the swing until state becomes
    // 1.
    animator->SetInteger("state", 2);
    animator->SetFloat("actionSpeed", 2);
    animator->Play("swing");
    animator->SetEnabled(false);
    // Advance works on a disabled animator, while the second of frames after it adds nothing. At
    // speed 2 the clip stands at 0.02, so the arm is at 4 + 4 * 0.02 = 4.08.
    animator->Advance(0.01f);
    RunSeconds(1);
    EXPECT_NEAR(ArmOffset(), 4.08f, 1e-3f);

    animator->SetEnabled(true);
    // Goes on from where it stood: 0.02 + 0.25 * 2 = 0.52, which gives 6.08.
    RunSeconds(0.25);
    EXPECT_NEAR(ArmOffset(), 6.08f, 1e-3f);

    animator->SetInteger("state", 1);
    // run moves only the chest, so the arm fades to its rest. After three frames it is still on
    // the way, and the fade must end exactly at 0.
    RunFrames(3);
    EXPECT_THAT(ArmOffset(), testing::AllOf(testing::Gt(1), testing::Lt(6)));
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(ArmOffset(), 0);
}

TEST_F(Animating, TheEndOfAClipLeadsOn)
{
    SpawnFighter();
    animator->Play("roll");
    // The parameters ask for idle all along, but roll has `finish` and holds until its 0.5 seconds
    // are over.
    RunSeconds(0.4);
    EXPECT_EQ(animator->CurrentState(), "roll");
    RunSeconds(0.2);
    EXPECT_EQ(animator->CurrentState(), "idle");

    animator->SetInteger("state", 2);
    // From its start draw would take 0.2 seconds. Being in swing after 0.15 shows that the second
    // argument skips part of the clip.
    animator->Play("draw", 0.5f);
    RunSeconds(0.15);
    EXPECT_EQ(animator->CurrentState(), "swing");
}

TEST_F(Animating, ANumberFadesAndRemovesItself)
{
    SpawnFigure(
        "{start: ~, states: {float: {destroy: true, keys: {0.4: {arm: {active: false}}, 1: {.: {opacity: 0}}}}}}");
    // With a null start no state plays by itself, so these two seconds must leave the figure
    // whole.
    RunSeconds(2);
    animator->Play("float");
    RunSeconds(0.3);
    EXPECT_TRUE(arm->IsActive());
    // At 0.5 seconds the key at 0.4 has switched the arm off in one step, while the opacity is
    // halfway to 0. It is set on the root but shows in the tint of the chest's mesh.
    RunSeconds(0.2);
    EXPECT_FALSE(arm->IsActive());
    EXPECT_NEAR(figure->Find("chest")->Get<Mesh>()->tint.a, 0.5f, 1e-3f);
    // The clip still has a key for the arm, and must run to its end and destroy the figure without
    // it.
    Destroy(arm);
    RunSeconds(0.6);
    EXPECT_FALSE(figure);
}

TEST_F(Animating, MistakesAreReported)
{
    Write("circle", "base: circle");
    const struct {
        const char *controller, *message;
    } cases[] = {
        {"circle", "containing itself"},
        {"{poses: {a: {pose: a}}, states: {s: {keys: {0: a}}}}", "containing itself"},
        {"{states: {s: {next: t}}}", "no state 't'"},
        {"{states: {s: {keys: {1: rest, 0.5: rest}}}}", "must rise"},
        {"{states: {s: {keys: {0: {arm: {colour: 1}}}}}}", "'colour' is none of"},
    };
    int count = 0;
    for (const auto& c : cases) {
        const std::string path = fmt::format("broken{}", ++count);
        Write(path, fmt::format("Animator: {{controller: {}}}", c.controller));
        EXPECT_FALSE(Content::Load(path));
        // Exactly one fault per case: a mistake may not draw further messages after it, and taking
        // the faults empties the list for the next case.
        EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(c.message)));
    }

    SpawnFighter();
    // An unknown name at run time is reported as well, but the current state plays on.
    animator->Play("dance");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("no state 'dance'")));
    EXPECT_EQ(animator->CurrentState(), "idle");
}

using Effects = EngineTest;

TEST_F(Effects, ParticlesComeAsTheirRoundsSay)
{
    // A life of 9 outlasts the second, so those rows count births. Rounds of 0.4 seconds start at
    // 0, 0.4 and 0.8, which makes 15. A rate of 21 for 0.5 seconds gives 10.5, of which 10 are
    // whole. At half speed only 0.5 seconds pass for the particles, less than their life of 0.6.
    const struct {
        const char* fields;
        size_t alive;
    } cases[] = {
        {"life: 9, burst: 5", 5},
        {"life: 9, burst: 5, loop: true, duration: 0.4", 15},
        {"life: 9, burst: 5, delay: 2", 0},
        {"life: 9, rate: 21, duration: 0.5", 10},
        {"life: 9, burst: 5, simulationSpeed: 0", 0},
        {"life: 0.6, burst: 5, simulationSpeed: 0.5", 5},
        {"life: 0.6, burst: 5", 0},
    };
    for (const auto& c : cases) {
        const Ref<Object> object = Spawn(fmt::format("ParticleSystem: {{{}}}", c.fields));
        RunSeconds(1);
        EXPECT_EQ(object->Get<ParticleSystem>()->Count(), c.alive) << c.fields;
    }
}

TEST_F(Effects, OnlyLocalParticlesFollowTheirObject)
{
    for (const bool local : {false, true}) {
        const Ref<Object> object =
            Spawn(fmt::format("{{scale: 2, ParticleSystem: {{burst: 1, size: 1, local: {}}}}}", local));
        // The particle has to be born before the object moves, or both kinds would appear at the
        // new place.
        RunFrames();
        object->MoveBy({5, 0, 0});
        RunFrames();
        const ParticleView view = object->Get<ParticleSystem>()->View(0);
        EXPECT_FLOAT_EQ(view.position.x, local ? 5 : 0);
        EXPECT_FLOAT_EQ(view.size, 2);
    }
}

TEST_F(Effects, ATrailSpansTheRecentPath)
{
    const Ref<Trail> trail = Spawn("Trail: {life: 0.5, spacing: 0.25}")->Get<Trail>();
    for (int i = 0; i < 60; ++i) {
        trail->object->MoveBy({0.1f, 0, 0});
        RunFrames();
    }
    // View(0) is the oldest point. Half a second is 30 frames of 0.1, so the trail reaches back
    // from 6 to about 3; the tolerance covers one spacing and one step.
    EXPECT_NEAR(trail->View(0).position.x, 3, 0.35f);
    EXPECT_NEAR(trail->View(trail->Count() - 1).position.x, 6, 1e-3f);
    // Three units at a spacing of 0.25 make about 12 points, where one point a frame would make
    // 30.
    EXPECT_LT(trail->Count(), 14);
}

} // namespace
