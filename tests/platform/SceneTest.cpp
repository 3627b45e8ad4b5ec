/*
 * Checks how objects live in a scene and how YAML templates turn into objects or into faults.
 * Probe is a component that writes its callbacks into a trace shared by the scene, and the Scenes
 * tests compare that trace with the expected order. The Templates tests write small files, load or
 * spawn them, and look at the fields of the Probe that comes out or at the text of the fault.
 * TakeTrace and TakeFaults hand over what has gathered so far, so each check sees only what
 * happened since the one before.
 */
#include "platform/content/Binding.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Random.h"
#include "platform/scene/Routine.h"
#include "support/EngineTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Trace = std::vector<std::string>;

// Has a field for each kind of value that the tests write in YAML: text, references to objects and
// to components, a colour, a number and a call.
class Probe final : public Component {
public:
    std::string label;
    Ref<Object> link;
    std::vector<Ref<Probe>> others;
    Color tint;
    int number = 0;
    Binding onUse;
    bool followLink = false;

    // Makes these members known to the YAML under the same names. A name that is not listed is
    // reported as an unknown field.
    DATA_FIELDS(label, link, others, tint, number, onUse, followLink)

    void SetNumber(int value) { number = value; }
    // The routine belongs to this component and must end with it, since its condition reads a
    // member through this.
    void WaitForNumber() { StartRoutine(Wait()); }

private:
    Routine Wait()
    {
        co_await Until([this] { return number > 0; });
        Note("resumed");
    }

    void Note(const std::string& event) const { Scene::Shared<Trace>().push_back(label + " " + event); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    // With followLink set and no link, reading the name fails before Note is entered, so the trace
    // gets no line for that frame.
    void OnFrame() override { Note(followLink ? link->name : "frame"); }
    void OnDestroy() override { Note("destroy"); }
};

class Scenes : public EngineTest {
protected:
    Scenes()
    {
        // Set in the constructor, which the test framework runs before SetUp. Bind gives the YAML
        // a name to call the method by; a method that is not bound cannot be called from data.
        options.registerComponents = [](ComponentRegistry& registry) {
            registry.Add<Probe>("Probe").Bind("SetNumber", &Probe::SetNumber);
        };
    }

    // Leaves an empty trace behind, so events are never counted twice.
    static Trace TakeTrace() { return std::exchange(Scene::Shared<Trace>(), {}); }
};

using Templates = Scenes;

TEST_F(Scenes, CallbacksComeInOrderOfCreationAndWaitWhileInactive)
{
    const auto top =
        Spawn("{Probe: {label: a}, children: {b: {active: false, Probe: {label: b}}, c: {Probe: {label: c}}}}");
    // Creation is noted before any frame has run, and the inactive b has not been created as far
    // as its component can tell.
    EXPECT_THAT(TakeTrace(), ElementsAre("a create", "c create"));
    // 0.021 seconds are enough for one physics step, while the 0.001 of the later frame brings no
    // further one. Everything starts before the first step, and steps come before frames.
    engine->Frame(0.021);
    EXPECT_THAT(TakeTrace(), ElementsAre("a start", "c start", "a step", "c step", "a frame", "c frame"));

    top->Find("b")->SetActive(true);
    engine->Frame(0.001);
    // Though woken last, b takes its turn between a and c, where it was created, and not at the
    // end.
    EXPECT_THAT(TakeTrace(), ElementsAre("b create", "b start", "a frame", "b frame", "c frame"));
}

TEST_F(Scenes, DestroyedObjectCanBeReadUntilTheFrameEndsAndItsSlotIsNotMistakenForANewOne)
{
    const auto top = Spawn("children: {doomed: {Probe: {label: d}}}");
    const auto doomed = top->Find("doomed");
    RunFrames();
    TakeTrace();

    Destroy(doomed);
    // Destroying only marks the object. It can still be found until the frame is over, and its
    // destroy callback runs then.
    EXPECT_EQ(top->Find("doomed"), doomed);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("d destroy"));
    EXPECT_EQ(top->ChildCount(), 0);
    // The new object may take the freed place. The old reference must still read as none and not
    // point at the newcomer.
    CreateObject("newcomer");
    EXPECT_FALSE(doomed);
}

TEST_F(Scenes, NoneReferenceAbandonsOnlyThatCallback)
{
    Spawn("{Probe: {label: a, followLink: true}, children: {b: {Probe: {label: b}}}}");
    // A single short frame, so the broken callback runs once and leaves exactly one fault. The
    // frame of b still runs after it.
    engine->Frame(0.001);
    EXPECT_EQ(TakeTrace().back(), "b frame");
    EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr("Probe"), HasSubstr("none"))));
}

TEST_F(Scenes, RoutineResumesOnItsConditionAndEndsWithItsComponent)
{
    const auto kept = Spawn("Probe: {label: kept}")->Get<Probe>();
    const auto ended = Spawn("Probe: {label: ended}")->Get<Probe>();
    kept->WaitForNumber();
    ended->WaitForNumber();
    RunFrames(3);
    EXPECT_THAT(TakeTrace(), Not(Contains(HasSubstr("resumed"))));

    // Both conditions become true, but one object is destroyed before the next frame. Its routine
    // must not resume, even though it was ready to.
    kept->number = ended->number = 1;
    Destroy(ended->object);
    RunFrames(3);
    const Trace trace = TakeTrace();
    // Counted over three frames, so a routine that resumed again while its condition stayed true
    // would be noticed.
    EXPECT_EQ(std::ranges::count(trace, "kept resumed"), 1);
    EXPECT_EQ(std::ranges::count(trace, "ended resumed"), 0);
}

TEST_F(Scenes, LoadKeepsMarkedObjectsAndSeveralRequestsMakeOne)
{
    Write("settings", "scenes: [first]");
    Write("first", "children: {thing: {Probe: {label: thing}}}");
    const auto kept = CreateObject("kept");
    const auto lost = CreateObject("lost");
    kept->KeepAcrossLoads();

    // The number is the place in the list of scenes in settings, so 0 is 'first'. Two requests
    // before a frame lead to one load, which the single 'thing create' shows.
    Scene::RequestLoad(0);
    Scene::RequestLoad(0);
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(Scene::Find("/thing"));
    EXPECT_THAT(TakeTrace(), ElementsAre("thing create"));
}

TEST_F(Scenes, ReparentingKeepsTheWorldPoseAndSurvivesAFlatParent)
{
    const auto parent = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
    const auto child = Spawn("position: [5, 2, 3]");
    // Turned by 90 degrees about y, the parent looks along x. The child is 4 away in that
    // direction.
    EXPECT_LT(Distance(parent->Forward(), Axis::right), 1e-5);

    child->SetParent(parent);
    // The 4 units lie along the parent's forward axis and are halved by its scale of 2, which
    // gives a local z of 2. The child's turn of 0 in the world becomes -90 under the parent, read
    // as 270.
    EXPECT_LT(Distance(child->LocalPosition(), {0, 0, 2}), 1e-5);
    EXPECT_LT(Distance(child->Scale(), Vec3{1}), 1e-5);
    EXPECT_NEAR(ToEuler(child->LocalRotation()).y, 270, 1e-3);

    // A parent without height cannot be undone in y, so no local y can lift the child to 7. It
    // stays at the parent's height of 2, while x and z are still reached and nothing turns into
    // NaN.
    parent->SetLocalScale({1, 0, 1});
    child->SetPosition({0, 7, 0});
    EXPECT_LT(Distance(child->Position(), {0, 2, 0}), 1e-5);
}

TEST_F(Scenes, SeedDecidesTheRandomNumbers)
{
    const auto draw = [] { return std::vector{Random::Int(0, 1000), Random::Int(0, 1000), Random::Int(0, 1000)}; };
    // Three numbers from a wide range, so two different seeds are very unlikely to agree by
    // chance.
    const auto first = draw();
    Restart();
    EXPECT_EQ(draw(), first);
    options.seed = 2;
    Restart();
    EXPECT_NE(draw(), first);
}

TEST_F(Templates, CopyPointsInnerReferencesAtItselfAndKeepsOuterOnes)
{
    Write("Things/other", "children: {inner: {Probe: {number: 4}}}");
    // The path is written in other letter case than the file, and still leads to the same object.
    const auto first =
        Spawn("{Probe: {link: $part, others: [$part, THINGS/other$inner]}, children: {part: {Probe: {}}}}");
    const auto second = Instantiate(first);

    const auto probe = second->Get<Probe>();
    EXPECT_TRUE(second->name.ends_with("(Clone)"));
    // A reference to a part of the copied object moves to the copy's own part. One that leads out
    // of it, like the second of others, keeps its target.
    EXPECT_EQ(probe->link, second->Find("part"));
    EXPECT_EQ(probe->others[0]->object, second->Find("part"));
    EXPECT_EQ(probe->others[1]->object, Content::Load("Things/other")->Find("inner"));
}

TEST_F(Templates, VariantStatesOnlyHowItDiffers)
{
    Write("lamp",
          "{let: {glow: ffffff}, Probe: {link: $bulb, tint: =glow/0.5, number: 1}, children: {bulb: {}, cord: {}}}");
    // The variant gives a new glow, and the tint is worked out again from it with the base's 0.5.
    // The tilde takes a child away, and a key that starts with $ changes an object deeper inside.
    const auto room = Spawn(R"(
children:
  plain: {base: lamp}
  red: {base: lamp, let: {glow: ff0000}, Probe: {number: 2, onUse: Probe.SetNumber(7)}, children: {cord: ~}}
$red/bulb: {scale: 3}
)");
    const auto red = room->Find("red")->Get<Probe>();
    EXPECT_EQ(room->Find("plain")->Get<Probe>()->tint, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(red->tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(red->number, 2);
    EXPECT_EQ(red->link, room->Find("red/bulb"));
    EXPECT_EQ(red->link->LocalScale().x, 3);
    EXPECT_FALSE(room->Find("red/cord"));

    // The bulb that is passed in has no Probe. The call reaches the Probe of the red lamp, which
    // holds the binding.
    red->onUse.Invoke(*red->link);
    EXPECT_EQ(red->number, 7);
}

TEST_F(Templates, BrokenFileNamesFileLineAndField)
{
    Write("circle", "children: {again: {base: circle}}");
    // A variable that a base lacks is owed by whoever derives from it.
    Write("shot", "let: {tint: =glow}\nProbe: {tint: =tint}\nchildren: {mark: {scale: =radius}}");
    // Adds nothing of its own, so a variable missing from shot has to be reported by way of this
    // file too.
    Write("mortar", "base: shot");
    // The line is the one where the mistake can be mended, which for a missing variable is the
    // line that names the base. A base may lack several values, as shot lacks glow and radius, but
    // only the first is reported.
    const struct {
        const char *yaml, *message;
    } cases[] = {
        {"Probe:\n  colour: red", "broken.yaml:2: colour: unknown field"},
        {"Probe:\n  number: 1.5", "broken.yaml:2: number: expected a whole number"},
        {"Probe:\n  link: $nobody", "broken.yaml:2: link: there is no object"},
        {"Probe:\n  link: no/file", "broken.yaml:2: link: there is no file"},
        {"Probe:\n  link: ../content/circle", "broken.yaml:2: link: there is no file"},
        {"Probe:\n  others: [$a]\nchildren: {a: {}}", "broken.yaml:2: others: '$a' has no"},
        {"Probe:\n  onUse: Probe.Explode()", "broken.yaml:2: onUse: data cannot call"},
        {"scale: 1\nNonsense: {}", "broken.yaml:2: Nonsense: unknown component"},
        {"scale: =size", "broken.yaml:1: scale: no 'let'"},
        {"scale: 1\nscale: 2", "broken.yaml:2: 'scale' is given twice"},
        {"position: [1, 2", "broken.yaml:"},
        {"base: circle", "circle.yaml:1: base: 'circle' ends up containing itself"},
        {"scale: 1\nchildren: {shell: {base: shot}}",
         "broken.yaml:2: base: no 'let' gives a value for '=glow', which shot.yaml:1 needs for tint"},
        {"children:\n  shell: {base: shot, let: {glow: ffffff}}",
         "broken.yaml:2: base: no 'let' gives a value for '=radius', which shot.yaml:3 needs for scale"},
        {"base: mortar",
         "broken.yaml:1: base: no 'let' gives a value for '=glow', which shot.yaml:1 needs for tint, by way of "
         "mortar.yaml:1"},
        {"children:\n  yard:\n    base: mortar",
         "broken.yaml:3: base: no 'let' gives a value for '=glow', which shot.yaml:1 needs for tint, by way of "
         "mortar.yaml:1"},
        {"let: {size: 1, sise: 2}\nscale: =size", "broken.yaml:1: sise: nothing reads '=sise'"},
        {"children:\n  shell: {base: shot, let: {glow: ffffff, radius: 1, raduis: 2}}",
         "broken.yaml:2: raduis: nothing reads '=raduis'"},
        {"Probe:\n\tnumber: 1", "broken.yaml:2: a tab in the indentation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaml);
        // Each case writes the same name again, so the engine starts afresh to forget the last
        // one. The files written before the loop are still there afterwards.
        Restart();
        Write("broken", c.yaml);
        EXPECT_FALSE(Content::Load("broken"));
        EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(c.message)));
    }
}

TEST_F(Templates, ABaseMayOfferVariablesThatNotAllWhoTakeItInRead)
{
    // As an element offers the sound of a cast to every kind of foe, whether it casts or not.
    Write("element", "let: {glow: ffffff, castSound: hiss}\nProbe: {tint: =glow}");
    // Nobody reads castSound here, and that is no fault because the base offers it. A variable
    // that the deriving file itself gives in vain is one, as the misspelt names in the broken
    // cases show.
    EXPECT_EQ(Spawn("{base: element, let: {glow: 0000ff}}")->Get<Probe>()->tint, (Color{0, 0, 1, 1}));
}

TEST_F(Templates, BytesThatAreNoTextAreNamedByFileAndLine)
{
    using namespace std::string_view_literals;
    // The mark that replaces unreadable text. One is put in for each bad byte, not for each
    // character: three bytes give three marks.
    const std::string_view wrong = "\xef\xbf\xbd";
    const struct {
        std::string_view yaml;
        const char* message;
        std::string label; ///< What the file gives, where it can be read.
    } cases[] = {
        {"Probe:\n  label: \"a\0b\"\n"sv, "broken.yaml:2: a NUL byte", {}},
        {"Probe: {label: ok}\n\n# caf\xe9\n"sv, "broken.yaml:3: bytes that are not UTF-8", "ok"},
        {"Probe: {label: a\xc0\xaf.}"sv, "broken.yaml:1: bytes that are not UTF-8",
         fmt::format("a{0}{0}.", wrong)}, // overlong
        {"Probe: {label: \xed\xa0\x80}"sv, "broken.yaml:1: bytes that are not UTF-8",
         fmt::format("{0}{0}{0}", wrong)}, // surrogate
        {"Probe: {label: \xf4\x90\x80\x80}"sv, "broken.yaml:1: bytes that are not UTF-8",
         fmt::format("{0}{0}{0}{0}", wrong)}, // beyond the last code point
        {"scale: 1\nProbe: {label: \xe2\x82}\n# ni\xf1o"sv, "broken.yaml:2: bytes that are not UTF-8",
         fmt::format("{0}{0}", wrong)}, // cut short, and named once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Restart();
        Write("broken", c.yaml);
        const Ref<Object> loaded = Content::Load("broken");
        EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(c.message)));
        // An empty label means that the file cannot be used at all, which is so for a NUL byte.
        // Other bad bytes are reported, and the file still loads with the marks in their place.
        if (c.label.empty()) {
            EXPECT_FALSE(loaded);
        } else {
            ASSERT_TRUE(loaded);
            EXPECT_EQ(loaded->Get<Probe>()->label, c.label);
        }
    }

    // Well-formed text beyond ASCII has to come through unchanged, in comments and in values.
    Write("fine", "# Ca\xc3\xb1\xc3\xb3n\nProbe: {label: \"\xe2\x9c\x93 \xf0\x9f\x94\xa5\"}");
    EXPECT_EQ(Content::Load("fine")->Get<Probe>()->label, "\xe2\x9c\x93 \xf0\x9f\x94\xa5");
}

TEST_F(Templates, BaseFromAVariableIsNamedByTheVariable)
{
    Write("broken", "let: {figure: no/file}\nchildren: {model: {base: =figure}}");
    EXPECT_FALSE(Content::Load("broken"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken.yaml:1: figure: there is no file")));
}

TEST_F(Templates, KeepWhereEachFieldWasWritten)
{
    options.keepFieldSources = true;
    // Options take hold when the engine starts, so a change to them needs a restart.
    Restart();
    Write("lamp", "layer: Shot\nProbe: {label: lamp, number: 1}");
    Write("red", "base: lamp\nlet: {many: 3}\nProbe:\n  number: =many\n  others: [., .]");
    const Ref<Object> red = Content::Load("red");
    const DataNode& probe = *Content::SourceOf(*red->Get<Probe>());
    const struct {
        const DataNode* value;
        const char* file;
        int line;
    } cases[] = {
        {probe.Find("label"), "lamp.yaml", 2},
        {probe.Find("number"), "red.yaml", 2},
        {&probe.Find("others")->items.at(1), "red.yaml", 5},
        {Content::SourceOf(*red)->Find("layer"), "lamp.yaml", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + std::to_string(c.line));
        ASSERT_TRUE(c.value);
        EXPECT_EQ(*c.value->file, c.file);
        EXPECT_EQ(c.value->line, c.line);
    }
    // Only what was loaded from a file has a source. A copy made at run time has none.
    EXPECT_FALSE(Content::SourceOf(*Instantiate(red)->Get<Probe>()));
}

} // namespace
