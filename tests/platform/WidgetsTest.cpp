/*
 * Drives widgets through simulated fingers, mouse, wheel and keys, and checks where they lie,
 * which of them takes an input and what gets drawn. Tests build a canvas from YAML whose widgets
 * call Recorder.Note, so a click or a change leaves a number that the test then takes and
 * compares. An input action map runs beside the canvas and shows whether an input went past the
 * widgets to the game. Positions are worked out for a screen of 1280 by 720 with y pointing up,
 * unless a test sets another size.
 */
#include "platform/ui/Widgets.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/input/InputActions.h"
#include "platform/scene/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Opacity.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Attack is bound to the left mouse button as well as to a key, so a click that no widget takes
// shows up as an attack.
constexpr std::string_view actionMap = R"({"controlSchemes": [], "maps": [{"name": "Test",
    "actions": [{"name": "Move", "type": "Value"}, {"name": "Attack", "type": "Button"}],
    "bindings": [{"action": "Move", "path": "<Gamepad>/leftStick"}, {"action": "Attack", "path": "<Keyboard>/q"},
                 {"action": "Attack", "path": "<Mouse>/leftButton"}]}]})";

constexpr Vec2 middle{640, 360};

class CallRecorder final : public Component {
public:
    std::vector<float> calls;

    void Note(float value) { calls.push_back(value); }
};

class Screens : public EngineTest {
protected:
    Screens()
    {
        options.registerComponents = [](ComponentRegistry& registry) {
            registry.Add<CallRecorder>("Recorder").Bind("Note", &CallRecorder::Note);
        };
    }

    void TearDown() override
    {
        // The actions go before the base class takes down the rest.
        actions.reset();
        EngineTest::TearDown();
    }

    void Show(const std::string& children)
    {
        // The children are appended straight after the colon, so the text must begin with a line
        // break and indent its entries.
        canvas = Spawn("Canvas: {}\nRecorder: {}\nchildren:" + children);
        actions.emplace(actionMap).Enable();
        RunFrames();
    }

    const Object& Widget(std::string_view path) const { return *canvas->Find(path); }
    // Taking empties the record, so the next expectation sees just the calls made since this one.
    std::vector<float> TakeCalls() const { return std::exchange(canvas->Get<CallRecorder>()->calls, {}); }
    bool Attacks() { return actions->FindAction("Attack")->IsPressed(); }
    Vec2 Move() { return actions->FindAction("Move")->ReadValue(); }

    Ref<Object> canvas;
    std::optional<InputActionAsset> actions;
};

TEST_F(Screens, WidgetsFollowTheirAnchorsButNotTheCameraRig)
{
    const Ref<Object> rig = Spawn(R"(
position: [50, 9, 4]
children:
  hud:
    Canvas: {}
    children:
      group:
        active: false
        children:
          bar:
            Rect: {anchor: topLeft, position: [20, -20], size: [200, 40]}
            children: {tip: {Rect: {anchor: right, size: 10}}}
)");
    const Ref<Object> bar = rig->Find("hud/group/bar");
    // The top left corner of the canvas is (-640, 360), and the offset (20, -20) leads to (-620,
    // 340). The rig's own position adds nothing, and the inactive group is laid out all the same.
    EXPECT_EQ(bar->Position(), Vec3(-620, 340, 0));

    rig->MoveBy({7, 0, 0});
    bar->MoveBy({10, 0, 0});
    EXPECT_EQ(bar->Get<Rect>()->AnchoredPosition(), Vec2(30, -20));

    Application::Get().screenSize = {2560, 1920};
    RunFrames();
    // The canvas scales by 2, the smaller of 2560/1280 and 1920/720, and so measures 1280 by 960
    // units. Its top is now 480, which puts the bar at (-640 + 30, 480 - 20). On screen the bar's
    // right edge is (30 + 200) * 2 = 460 and its top (960 - 20) * 2 = 1880.
    EXPECT_EQ(bar->Position(), Vec3(-610, 460, 0));
    EXPECT_EQ(Widgets::ScreenBox(*bar).max, Vec2(460, 1880));
    EXPECT_EQ(Instantiate(bar, bar->Parent())->Position(), bar->Position());

    bar->Parent()->SetActive(true);
    bar->Get<Rect>()->size.x = 100;
    RunFrames();
    // The tip hangs on the bar's right edge, which the new width moves to -610 + 100.
    EXPECT_EQ(bar->Find("tip")->Position().x, -510);
}

TEST_F(Screens, APressGoesToTheTopmostVisibleWidgetOrElseToTheActions)
{
    Show(R"(
  under: {Rect: {size: 100}, Button: {onClick: Recorder.Note(1)}, children: {picture: {Image: {}}}}
  over: {Rect: {size: 100}, Image: {}, Button: {onClick: Recorder.Note(2)}, scale: [1, 1, 0]}
)");
    const auto expectClick = [&](const std::vector<float>& calls, bool attacks) {
        ClickAt(middle);
        EXPECT_EQ(TakeCalls(), calls);
        EXPECT_EQ(Attacks(), attacks);
    };
    // The later sibling lies on top. Disabled, its button still swallows the press as long as its
    // image can be seen; once that is transparent, the press falls to the button below, which is
    // hit through its child picture. With both pictures transparent, the action gets it.
    expectClick({2}, false);
    canvas->Find("over")->Get<Button>()->SetEnabled(false);
    expectClick({}, false);
    canvas->Find("over")->Get<Image>()->color.a = 0;
    expectClick({1}, false);
    canvas->Find("under/picture")->Get<Image>()->color.a = 0;
    expectClick({}, true);
}

TEST_F(Screens, SlidingOffAButtonOrHidingItCancelsTheClick)
{
    Show("\n  button: {Rect: {size: 100}, Button: {onClick: Recorder.Note(1)}}");
    Input::FingerDown(1, middle);
    // The button reaches 50 from its middle, so 80 to the side and up is outside.
    Input::FingerMove(1, middle + 80.0f);
    Input::FingerUp(1);
    Input::FingerDown(2, middle);
    RunFrames();
    // Hidden and shown again with no frame between, the button must still forget the press that
    // finger 2 began.
    canvas->SetActive(false);
    canvas->SetActive(true);
    Input::FingerUp(2);
    RunFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Screens, OneFingerMovesWhileAnotherAttacks)
{
    options.touch = true;
    // The touch option was set after the fixture's engine started, so a new engine has to pick it
    // up.
    Restart();
    Show(R"(
  stick: {base: Ui/stick, Rect: {anchor: bottomLeft}}
  attack: {Rect: {anchor: bottomRight, size: 150}, OnScreenButton: {control: <Keyboard>/q}}
  hint: {base: Ui/keyCap}
)");
    EXPECT_FALSE(canvas->Find("hint")->IsActive());
    Input::FingerDown(1, MiddleOf(Widget("stick")));
    // The pull goes far beyond the stick, yet the movement stays at length 1.
    Input::FingerMove(1, MiddleOf(Widget("stick")) + Vec2{900, 0});
    ClickAt(middle);
    EXPECT_EQ(Move(), Vec2(1, 0));
    EXPECT_FALSE(Attacks());

    Input::FingerDown(2, MiddleOf(Widget("attack")));
    RunFrames(3);
    EXPECT_EQ(Move(), Vec2(1, 0));
    EXPECT_TRUE(Attacks());

    // Finger 1 is still down, so the stick has to let go of its control as it is destroyed,
    // without disturbing the other finger's attack.
    Destroy(canvas->Find("stick"));
    RunFrames();
    EXPECT_EQ(Move(), Vec2{});
    EXPECT_TRUE(Attacks());

    // No finger was lifted; losing the focus alone must release what is held.
    Input::LoseFocus();
    RunFrames();
    EXPECT_FALSE(Attacks());
}

TEST_F(Screens, AListScrollsByDragAndWheelWithoutClickingItsEntries)
{
    Show("\n  list: {base: Ui/list, Rect: {size: [300, 200]}}");
    const Ref<ScrollList> list = canvas->Find("list")->Get<ScrollList>();
    for (int i = 0; i < 10; ++i) {
        const std::string entry =
            fmt::format("{{Rect: {{size: [200, 100]}}, Button: {{onClick: Recorder.Note({})}}}}", i);
        Instantiate(Spawn(entry), list->content->object);
    }
    RunFrames();
    // The list shows 200 units, which is two entries. The third click, 150 below the middle, falls
    // under the list's lower edge at 100, where entry 2 is clipped and must not react.
    ClickAt(middle + Vec2{0, 50});
    ClickAt(middle - Vec2{0, 50});
    ClickAt(middle - Vec2{0, 150});
    EXPECT_THAT(TakeCalls(), ElementsAre(0, 1));

    Input::FingerDown(1, middle - Vec2{0, 50});
    for (int step = 1; step <= 5; ++step) {
        // The finger goes from -50 to 50 in five steps of 20, which gives the offset of 100. After
        // the release the list coasts on past 200, and the drag must not count as a click.
        Input::FingerMove(1, middle + Vec2(0, 20 * step - 50));
        RunFrames();
    }
    EXPECT_FLOAT_EQ(list->Offset(), 100);
    Input::FingerUp(1);
    RunSeconds(2);
    EXPECT_GT(list->Offset(), 200);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    Input::MoveMouse(middle);
    // The wheel turns much further than the list is long, so it stops at its end, with the last
    // entry, 9, in the lower half.
    Input::TurnWheel(-50);
    RunSeconds(1);
    ClickAt(middle - Vec2{0, 50});
    EXPECT_THAT(TakeCalls(), ElementsAre(9));

    DestroyChildren(list->content->object);
    RunFrames(2);
    EXPECT_EQ(list->Offset(), 0);
}

TEST_F(Screens, AGridWrapsAndSkipsHiddenChildren)
{
    Show(R"(
  grid:
    Rect: {anchor: topLeft, size: [230, 0]}
    Layout: {flow: grid, spacing: 10, padding: 5, fit: true}
    children: {a: &cell {Rect: {size: 100}}, hidden: {Rect: {size: 100}, active: false}, b: *cell, c: *cell}
)");
    // Two cells need 5 + 100 + 10 + 100 + 5 = 220 of the width of 230, so a third one wraps.
    // Leaving out the hidden child, b is second, at x = 5 + 100 + 10 + 50 = 165 and y = 720 - 55.
    // Two rows make the fitted height 220.
    EXPECT_EQ(MiddleOf(Widget("grid/b")), Vec2(165, 665));
    EXPECT_EQ(MiddleOf(Widget("grid/c")), Vec2(55, 555));
    EXPECT_EQ(canvas->Find("grid")->Get<Rect>()->size.y, 220);
}

TEST_F(Screens, ASliderReportsEachChangeOnce)
{
    Show("\n  slider: {base: Ui/slider, Slider: {onChange: Recorder.Note()}}");
    // The press at the middle gives 0.5 and the move to the left edge gives 0. At x = 10 the value
    // is still 0 and is not reported again, and 7 is held to 1.
    Input::FingerDown(1, middle);
    Input::FingerMove(1, {0, 0});
    Input::FingerMove(1, {10, 0});
    RunFrames();
    canvas->Find("slider")->Get<Slider>()->SetValue(7);
    EXPECT_THAT(TakeCalls(), ElementsAre(0.5f, 0, 1));
}

TEST_F(Screens, TypingEditsByCharactersAndTriggersNoAction)
{
    Show(R"(
  name: {base: Ui/field, TextField: {maxLength: 4}}
  hidden: {base: Ui/field, active: false}
  secret: {base: Ui/field, Rect: {position: [0, -100]}, TextField: {masked: true, onSubmit: Recorder.Note(1)}}
)");
    const Ref<TextField> secret = canvas->Find("secret")->Get<TextField>();
    ClickAt(middle);
    // The line break is dropped, and the limit of 4 counts characters rather than bytes, so "añoé"
    // is kept and "!" is not. Two steps left put the cursor behind the ñ, which backspace removes
    // whole.
    Input::Type("añ\noé!");
    Tap(Control::leftArrow);
    Tap(Control::leftArrow);
    Tap(Control::backspace);
    Tap("<Keyboard>/q");
    EXPECT_FALSE(Attacks());
    EXPECT_EQ(canvas->Find("name")->Get<TextField>()->text, "aoé");

    // Tab passes over the inactive field to the masked one, which shows one dot for a character,
    // even for the two bytes of ñ.
    Tap(Control::tab);
    Input::Type("ñu");
    RunFrames();
    EXPECT_EQ(secret->label->text, "••");
    Input::Type(std::string(200, 'x'));
    RunFrames();
    EXPECT_FALSE(secret->label->Set().overflows);

    // The text is cleared from outside while the cursor stands far behind its new end, and typing
    // must still work.
    secret->text.clear();
    Input::Type("new");
    Tap(Control::enter);
    EXPECT_EQ(secret->text, "new");
    EXPECT_THAT(TakeCalls(), ElementsAre(1));
    EXPECT_FALSE(Input::Get().wantsText);
}

TEST_F(Screens, AModalNoticeKeepsAllInputToItself)
{
    Show(R"(
  button: {Rect: {size: 100}, Button: {onClick: Recorder.Note(1)}}
  notice: {Modal: {}, children: {close: {Rect: {anchor: top, size: 100}, Button: {onClick: Recorder.Note(2)}}}}
)");
    ClickAt(middle);
    ClickAt(MiddleOf(Widget("notice/close")));
    Tap("<Keyboard>/q");
    EXPECT_FALSE(Attacks());
    EXPECT_THAT(TakeCalls(), ElementsAre(2));

    Destroy(canvas->Find("notice"));
    Tap("<Keyboard>/q");
    EXPECT_TRUE(Attacks());
}

TEST_F(Screens, TextWrapsThenShrinksThenOverflows)
{
    Show("\n  label: {Text: {text: The fire has sunk into the deep, fontSize: 20}}");
    // With room for two lines the text wraps at full size; with height for one it shrinks instead.
    // In 120 by 15 even the shrunken text does not fit and overflows. A room of 0 by 0 sets no
    // limit, so the text stays on one line at full size.
    const struct {
        Vec2 room;
        int lines;
        bool shrinks, overflows;
    } cases[] = {{{400, 30}, 1, false, false},
                 {{200, 60}, 2, false, false},
                 {{230, 22}, 1, true, false},
                 {{120, 15}, 2, true, true},
                 {{0, 0}, 1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room.x);
        const Typeset& typeset = canvas->Find("label")->Get<Text>()->Set(c.room);
        EXPECT_EQ(typeset.lines, c.lines);
        EXPECT_EQ(typeset.scale < 1, c.shrinks);
        EXPECT_EQ(typeset.overflows, c.overflows);
    }
}

TEST_F(Screens, SizesThatCannotBeDrawnAreRefusedAtFileAndLine)
{
    // The sides stand on the second line of the file, which is why the messages about pictures end
    // in ":2".
    const auto picture = [](std::string_view sides) {
        return fmt::format(
            "<svg xmlns=\"http://www.w3.org/2000/svg\"\n  {}>\n  <rect width=\"8\" height=\"8\"/>\n</svg>", sides);
    };
    Write("tall.svg", picture(R"(width="128" height="3e38")"));
    Write("thin.svg", picture(R"(width="1e-9" height="8")"));
    Write("plain.svg", picture(R"(width="8" height="8")"));
    Write("framed.svg", picture(R"(width="32" height="16" data-border="9")"));
    // World canvases are judged by the scale multiplied down the tree, so 40 * 0.5 is reported as
    // 20. Two borders of 9 take 18, more than the framed picture's height of 16. Sizes of exactly
    // 0 are allowed.
    const struct {
        const char *yaml, *message; ///< No message for what can be drawn.
    } cases[] = {
        {"children:\n  ring: {Image: {sprite: tall}}",
         "huge.yaml:2: sprite: 'tall' states a height of '3e38' (tall.svg:2)"},
        {"Image: {sprite: thin}", "huge.yaml:1: sprite: 'thin' states a width of '1e-9' (thin.svg:2)"},
        {"Image: {sprite: framed}", "huge.yaml:1: sprite: 'framed' states a border of '9' (framed.svg:2)"},
        {"scale: 999999\nCanvas: {space: world}", "huge.yaml:2: Canvas: a canvas in the world at a scale of 999999"},
        {"scale: 40\nchildren: {label: {scale: [0.5, -0.5, 0.5], Canvas: {space: world}}}",
         "huge.yaml:2: Canvas: a canvas in the world at a scale of 20"},
        {"scale: 0.025\nCanvas: {space: world}\nchildren: {ring: {Image: {sprite: plain}}}", nullptr},
        {"scale: 999999\nCanvas: {}", nullptr}, // It fills the screen whatever its scale.
        {"Rect: {size: 40}\nText: {text: a,\n  fontSize: -23}", "huge.yaml:3: fontSize: a font size below 0"},
        {"children:\n  panel: {Rect: {anchor: left, size: [-480, 660]}}", "huge.yaml:2: size: a size below 0"},
        {"Rect: {size: [0, 40]}\nText: {text: a, fontSize: 0}", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaml);
        // Each case writes another text under the same name, so it gets an engine that has not
        // loaded the earlier one.
        Restart();
        Write("huge", c.yaml);
        EXPECT_EQ(static_cast<bool>(Content::Load("huge")), !c.message);
        if (c.message) {
            EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr(c.message)));
        }
    }
}

TEST_F(Screens, UnseenWidgetsAreNotDrawnAndTheRestShareABatch)
{
    // Four ways to be unseen: no opacity, a place off the screen, a scale of 0 and being inactive.
    Show(R"(
  faded: {Image: {color: white/0}}
  away: {Rect: {position: 2000, size: 100}, Image: {}, Text: {text: Away}}
  flat: {Image: {}, Text: {text: Flat}, scale: 0}
  shown: {base: Ui/iconButton, active: false, children: {label: {base: Ui/label, Text: {text: Hello}}}}
)");
    DrawList list;
    BuildDrawList(list, nullptr);
    EXPECT_THAT(list.vertices, IsEmpty());

    canvas->Find("shown")->SetActive(true);
    BuildDrawList(list, nullptr);
    ASSERT_EQ(list.screen.size(), 1u);

    // Building the same widgets again must not add patches, as their pictures and letters are
    // already in the texture.
    list.screen[0].texture->patches.clear();
    BuildDrawList(list, nullptr);
    EXPECT_THAT(list.screen[0].texture->patches, IsEmpty());
}

TEST_F(Screens, AFadedGroupIsDrawnAtItsShareOfEachWidgetsOwnOpacity)
{
    Show(R"(
  group:
    Opacity: {value: 0.5}
    children:
      plain: {Rect: {position: [-200, 0], size: 40}, Image: {color: white/0.8}}
      inner: {Opacity: {value: 0.5}, children: {deeper: {Rect: {size: 40}, Image: {}}}}
  apart: {Rect: {position: [200, 0], size: 40}, Image: {}}
)");
    DrawList list;
    BuildDrawList(list, nullptr);
    // Six corners for each image, in the order of the tree; the opacity is the last of each colour.
    ASSERT_EQ(list.vertices.size(), 18u);
    // Opacities multiply down the tree: 0.5 * 0.8 * 255 is 102, and 0.5 * 0.5 * 255 is 63.75,
    // rounded to 64.
    const auto opacity = [&](int image) { return list.vertices[static_cast<size_t>(image) * 6].color[3]; };
    EXPECT_EQ(opacity(0), 102) << "half of 0.8";
    EXPECT_EQ(opacity(1), 64) << "half of a half";
    EXPECT_EQ(opacity(2), 255) << "the rest is not touched";

    canvas->Find("group")->Get<Opacity>()->value = 0;
    BuildDrawList(list, nullptr);
    EXPECT_EQ(list.vertices.size(), 6u) << "what is wholly faded costs nothing";
}

} // namespace
