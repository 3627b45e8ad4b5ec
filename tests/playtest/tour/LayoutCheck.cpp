#include "tour/LayoutCheck.h"

#include "autopilot/FloorMap.h"
#include "combat/Character.h"
#include "combat/TargetHpView.h"
#include "harness/Hands.h"
#include "harness/Session.h"
#include "interface/AchievementElement.h"
#include "interface/ActionHud.h"
#include "interface/GiveWay.h"
#include "interface/SpriteBehavior.h"
#include "interface/WorldLabels.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Opacity.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "world/ExitMarker.h"
#include "world/Level.h"
#include "world/LevelManager.h"
#include "world/Room.h"

#include <fmt/format.h>

namespace {

// In canvas units
constexpr float smallestLetters = 14;
constexpr float smallestTarget = 64;
constexpr float tolerance = 0.5f;

constexpr float faintestText = 0.1f;
constexpr float faintestCover = 0.5f;
constexpr Box everywhere{Vec2{-1e6f}, Vec2{1e6f}};

/// Two labels may touch by this much, in canvas units, as a shaken number does for a moment.
constexpr float labelTouch = 3;
/// A foe's label that is drawn and left out by turns more often than this within `blinkFrames` blinks. It may make way
/// once and come back once; a third time in so short a while, and the player sees it flicker.
constexpr size_t mostSwitches = 2;
constexpr long blinkFrames = Session::framesPerSecond / 2;
/// A foe's label hops when, within `hopFrames`, it is drawn at least `hopLength` canvas units from where it was and
/// then again within `samePlace` of that place, or when it jumps by `hopLength` or more from one frame to the next, off
/// its own place and on the screen, more often than `mostJumps`: it may move once and settle, and once more as the
/// crowd changes. Its place is taken off its own, so a foe that walks to and fro, or a number that floats up, moves no
/// label.
constexpr float hopLength = 8;
constexpr float samePlace = 4;
constexpr size_t mostJumps = 2;
constexpr long hopFrames = Session::framesPerSecond / 2;
/// A label drawn fainter than this is barely seen where it is, so one that moves on from there is not seen to go.
constexpr float barelySeen = 0.5f;
// In units of the world
constexpr float doorReach = 10;
constexpr float oneDoor = 8;

/// A text, or else something that hides the texts under it.
struct Mark {
    Ref<Text> text;
    Box box;
};

Box OnCanvas(const Object& widget, const Box& box)
{
    return box.Around([&](const Vec2& corner) { return Vec2{widget.ToWorld({corner, 0})}; });
}

Box InkOf(const Text& text)
{
    const Vec2 corner = BoundsOf(*text.object).min;
    return OnCanvas(*text.object, {corner + text.Set().extent.min, corner + text.Set().extent.max});
}

/// A backdrop, a panel, or the card of an achievement, which pops up over any screen.
bool IsCover(const Object& widget)
{
    const Ref<Image> image = widget.Get<Image>();
    return image && image->IsRunning() && !image->additive && image->color.a >= faintestCover &&
           (!image->sprite || widget.Get<Blocker>() || widget.Get<AchievementElement>());
}

/// In the order of drawing.
void Gather(const Object& widget, Box clip, std::vector<Mark>& marks)
{
    const Box bounds = OnCanvas(widget, BoundsOf(widget));
    if (IsCover(widget))
        marks.push_back({{}, bounds.Intersection(clip)});
    if (const Ref<Text> text = widget.Get<Text>();
        text && text->IsRunning() && text->color.a >= faintestText && !text->text.empty())
        marks.push_back({text, InkOf(*text).Intersection(clip)});

    if (widget.Get<ScrollList>())
        clip = clip.Intersection(bounds);
    for (const Object& child : widget.Children())
        if (child.IsActive() && !child.Get<Canvas>())
            Gather(child, clip, marks);
}

std::vector<Mark> MarksIn(CanvasSpace space)
{
    std::vector<Canvas*> canvases = Widgets::Get().canvases.All();
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    std::vector<Mark> marks;
    for (const Canvas* canvas : canvases)
        if (canvas->space == space)
            Gather(*canvas->object, everywhere, marks);
    return marks;
}

std::string Describe(const Text& text)
{
    return fmt::format("\"{}\" ({})", text.text.substr(0, text.text.find('\n')), text.object->Path());
}

/// A missing text reads "null", a key has underscores, and a placeholder has brackets.
bool IsUntranslated(const std::string& text)
{
    const size_t null = text.find("null");
    const bool saysNull = null != std::string::npos && !std::isalpha(static_cast<unsigned char>(text[null + 4]));
    const auto joinsKey = [](unsigned char before, char sign) { return std::islower(before) && sign == '_'; };
    return saysNull || text.find('[') != std::string::npos || std::ranges::adjacent_find(text, joinsKey) != text.end();
}

void CheckWording(const Text& text, std::vector<std::string>& problems)
{
    if (IsUntranslated(text.text))
        problems.push_back(Describe(text) + " is not translated");
    if (text.Set().overflows)
        problems.push_back(Describe(text) + " overflows");
}

void CheckPlacing(const Mark& mark, std::vector<std::string>& problems)
{
    const float letters = mark.text->fontSize * mark.text->Set().scale;
    if (letters < smallestLetters)
        problems.push_back(fmt::format("{} is only {:.1f} units tall", Describe(*mark.text), letters));

    // What lies wholly outside is parked there, as the settings are while closed.
    const Box shown = mark.box.Intersection(Canvas::ScreenBounds());
    if (!shown.IsEmpty() && glm::distance(shown.Size(), mark.box.Size()) > tolerance)
        problems.push_back(Describe(*mark.text) + " runs off the screen");
}

void CheckOverlaps(const Mark& mark, std::span<const Mark> above, std::vector<std::string>& problems)
{
    for (auto other = above.begin(); other != above.end(); ++other) {
        const Box shared = mark.box.Intersection(other->box).Intersection(Canvas::ScreenBounds());
        if (!other->text || shared.Size().x <= tolerance || shared.Size().y <= tolerance)
            continue;
        const auto parts = [&](const Mark& cover) { return !cover.text && cover.box.Contains(shared.Center()); };
        if (std::none_of(above.begin(), other, parts))
            problems.push_back(fmt::format("{} overlaps {}", Describe(*other->text), Describe(*mark.text)));
    }
}

void CheckTarget(const Pressable& widget, std::vector<std::string>& problems)
{
    const Vec2 size = BoundsOf(*widget.object).Size();
    if (!widget.object->Get<Blocker>() && std::min(size.x, size.y) < smallestTarget - tolerance)
        problems.push_back(fmt::format("{} is a target of only {} by {}", widget.object->Path(), size.x, size.y));
}

/// A piece of the HUD that is drawn solid enough to hide what floats under it.
struct Piece {
    const Object* widget;
    Box box;
};

void GatherPieces(const Object& widget, std::vector<Piece>& pieces)
{
    Box box;
    if (const Ref<Text> text = widget.Get<Text>();
        text && text->IsRunning() && text->color.a >= faintestText && !text->text.empty())
        pieces.push_back({&widget, InkOf(*text)});
    else if (const Ref<Image> image = widget.Get<Image>();
             image && image->IsRunning() && !image->additive && image->color.a >= faintestCover)
        pieces.push_back({&widget, OnCanvas(widget, BoundsOf(widget))});
    for (const Object& child : widget.Children())
        if (child.IsActive())
            GatherPieces(child, pieces);
}

/// A panel that fades to show what lies under it may have labels under it too.
bool GivesWay(const Piece& piece)
{
    return Opacity::Of(*piece.widget) < 1;
}

std::vector<Piece> HudPieces(const ActionHud& hud)
{
    std::vector<Piece> pieces;
    for (const Object* panel : {hud.main.Get(), hud.bossHpView->object.Get(), hud.systemMsgFrame->object.Get(),
                                hud.systemMsgFrame2->object.Get()})
        if (panel->IsActiveInScene())
            GatherPieces(*panel, pieces);
    std::erase_if(pieces, GivesWay);
    return pieces;
}

/// Its first text, or what it is when it has none. The name inside a foe's bars is a label of its own, so the bars
/// are not told by it.
std::string LabelOf(const Canvas& label)
{
    std::string said;
    label.object->ForEachInTree<Text>([&](const Text& text) {
        if (said.empty() && text.IsRunning() && Canvas::Of(*text.object).Get() == &label)
            said = text.text;
    });
    if (WorldLabels::IsSign(label))
        return "the sign at a way out";
    if (said.empty())
        return "the bars over " + label.object->Parent()->Path();
    if (std::ranges::all_of(said, [](unsigned char sign) { return std::isdigit(sign) || sign == '+'; }))
        return "a number";
    return fmt::format("\"{}\"", said);
}

bool Crosses(const Box& a, const Box& b, float by)
{
    const Vec2 shared = a.Intersection(b).Size();
    return shared.x > by && shared.y > by;
}

using Label = std::pair<const Canvas*, Box>;

/// What floats over the world and is drawn on the screen this frame, where it is drawn.
std::vector<Label> LabelsInSight(const Mat4& worldToCanvas)
{
    std::vector<Label> labels;
    for (const Canvas* canvas : Widgets::Get().canvases.All())
        if (canvas->space == CanvasSpace::World)
            if (const Box box = WorldLabels::OnScreen(*canvas, worldToCanvas);
                !box.IsEmpty() && !box.Intersection(Canvas::ScreenBounds()).IsEmpty())
                labels.emplace_back(canvas, box);
    return labels;
}

void CheckLabelsApart(const ActionHud& hud, std::span<const Label> labels, std::vector<std::string>& problems)
{
    const std::vector<Piece> pieces = HudPieces(hud);
    const Ref<GiveWay> giveWay = hud.object->Get<GiveWay>();
    // A sign stands at its doorway under a panel that is about to fade for it.
    const auto fadesFor = [&](const Canvas& label, const Piece& piece) {
        return giveWay && WorldLabels::IsSign(label) && giveWay->GivesWayToSigns(*piece.widget);
    };
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        for (const Piece& piece : pieces)
            if (Crosses(label->second, piece.box, tolerance) && !fadesFor(*label->first, piece))
                problems.push_back(fmt::format("{} floats under {}", LabelOf(*label->first), piece.widget->Path()));
        for (auto other = std::next(label); other != labels.end(); ++other)
            if (Crosses(label->second, other->second, labelTouch))
                problems.push_back(fmt::format("{} floats over {}", LabelOf(*other->first), LabelOf(*label->first)));
    }
}

/// The hero has to be found at a glance in the thickest fight, so no foe's bar, name or number lies on its figure.
void CheckHeroInSight(const WorldLabels& layout, const Camera& camera, std::span<const Label> labels,
                      std::vector<std::string>& problems)
{
    const Box hero = layout.HeroOnScreen(camera);
    for (const auto& [canvas, box] : labels)
        if (const Ref<Character> owner = WorldLabels::OwnerOf(*canvas);
            owner && owner != Session::Hero() && Crosses(box, hero, tolerance))
            problems.push_back(fmt::format("{} floats over the hero", LabelOf(*canvas)));
}

/// A label that has wandered from its owner says something of the wrong foe.
void CheckLabelsNearOwners(const WorldLabels& layout, const Camera& camera, std::span<const Label> labels,
                           std::vector<std::string>& problems)
{
    for (const auto& [canvas, box] : labels) {
        const Box reach = layout.ReachOf(*canvas, camera);
        if (!Box{reach.min - tolerance, reach.max + tolerance}.Contains(box.Center()))
            problems.push_back(fmt::format("{} floats out of reach of {}", LabelOf(*canvas),
                                           WorldLabels::OwnerOf(*canvas)->object->Path()));
    }
}

void CheckLabels(const ActionHud& hud, const Camera& camera, const Mat4& worldToCanvas,
                 std::vector<std::string>& problems)
{
    const std::vector<Label> labels = LabelsInSight(worldToCanvas);
    CheckLabelsApart(hud, labels, problems);
    if (const Ref<WorldLabels> layout = hud.object->Get<WorldLabels>()) {
        CheckHeroInSight(*layout, camera, labels, problems);
        CheckLabelsNearOwners(*layout, camera, labels, problems);
    }
}

/// The player looks for these most when it is hurt and the fight is thickest, so nothing may fade them.
void CheckBarsHeld(const ActionHud& hud, std::vector<std::string>& problems)
{
    const auto check = [&](const Object& bar, std::string_view what) {
        const Box seen = OnCanvas(bar, BoundsOf(bar)).Intersection(Canvas::ScreenBounds());
        if (bar.IsActiveInScene() && !seen.IsEmpty() && Opacity::Of(bar) < 1)
            problems.push_back(fmt::format("{} is drawn faint", what));
    };
    // The bars' frames, as the bars within them may be empty.
    check(*hud.hpBars[1]->object->Parent(), "the hero's health bar");
    check(*hud.limitBars[1]->object->Parent(), "the hero's gauge");
    if (const TargetHpView& boss = *hud.bossHpView; boss.target && !boss.target->dead && boss.main)
        check(*boss.main, "the boss's bar");
}

/// What a foe's label is called in a problem, so that each foe's counts once.
std::string Whose(const Canvas& label, const Character& owner)
{
    const std::string said = LabelOf(label);
    return said.starts_with("the bars") ? said : fmt::format("{} of {}", said, owner.object->Path());
}

/// Whether the newest of the places came back to one of the others after one at least `hopLength` from it.
bool HopsBack(std::span<const std::pair<long, Vec2>> places)
{
    const Vec2 now = places.back().second;
    bool away = false;
    for (auto earlier = std::next(places.rbegin()); earlier != places.rend(); ++earlier) {
        const float apart = glm::distance(earlier->second, now);
        if (away && apart <= samePlace)
            return true;
        away = away || apart >= hopLength;
    }
    return false;
}

bool IsShown(const ExitMarker& marker)
{
    bool drawn = false;
    marker.object->ForEachInTree<Canvas>(
        [&](const Canvas& canvas) { drawn = drawn || (canvas.IsRunning() && canvas.object->IsActiveInScene()); });
    return drawn;
}

bool IsWithin(const Object& object, const Object& tree)
{
    for (const Object* above = &object; above; above = above->Parent().Get())
        if (above == &tree)
            return true;
    return false;
}

void CheckExits(std::vector<std::string>& problems)
{
    const Ref<Level> level = Session::Levels() ? Session::Levels()->CurrentLevel() : Ref<Level>{};
    if (!level)
        return;
    std::vector<const Object*> shut;
    for (const Ref<Room>& room : level->Rooms())
        for (const Ref<Object>& gate : {room->forwardBlockObj, room->backBlockObj})
            if (gate && gate->IsActiveInScene())
                shut.push_back(gate.Get());

    // Those that run, rather than all in the level's tree: this looks at every frame.
    std::vector<Vec3> signs;
    for (const ExitMarker* marker : ExitMarker::Running()) {
        if (!marker || !IsWithin(*marker->object, *level->object) || !IsShown(*marker))
            continue;
        const Vec3 here = marker->sign->Position();
        const auto near = [&](const Vec3& there) { return LevelDistance(here, there) < doorReach; };
        for (const Object* gate : shut)
            if (near(gate->Position()))
                problems.push_back(fmt::format("a sign points at the shut {}", gate->Path()));
        if (std::ranges::any_of(signs, [&](const Vec3& sign) { return LevelDistance(here, sign) < oneDoor; }))
            problems.push_back(fmt::format("two signs stand at the way out of {}", marker->object->Path()));
        signs.push_back(here);
    }
}

} // namespace

WorldWatch::Findings WorldWatch::Look(long frame)
{
    // What came before a gap in the frames, or before the game started again, says nothing of this one.
    if (frame != lastFrame + 1)
        tracks.clear();
    lastFrame = frame;

    Findings found;
    const Ref<ActionHud> hud = Session::Hud();
    const Ref<Camera> camera = Camera::Main();
    if (hud && !hud->blockInput && camera) {
        const Mat4 worldToCanvas = WorldLabels::WorldToCanvas(*camera);
        CheckLabels(*hud, *camera, worldToCanvas, found.faults);
        CheckBarsHeld(*hud, found.faults);
        for (Canvas* canvas : Widgets::Get().canvases.All())
            if (canvas->space == CanvasSpace::World)
                Follow(*canvas, worldToCanvas, frame, found.unrest);
    }
    CheckExits(found.faults);
    // A label that is no longer there has ended, as its foe died or its number floated away: that is no blink.
    std::erase_if(tracks, [&](const auto& entry) { return entry.second.seen != frame; });
    return found;
}

void WorldWatch::Follow(Canvas& label, const Mat4& worldToCanvas, long frame, std::vector<std::string>& unrest)
{
    const Ref<Character> owner = WorldLabels::OwnerOf(label);
    if (!owner || owner == Session::Hero())
        return;
    Track& track = tracks[&label];
    if (track.label.Get() != &label)
        track = {.label = label};
    track.seen = frame;

    // The layout leaves out every label that it does not draw: one that found no place, and also one that has faded
    // away or whose foe has left the screen, so a name that comes and goes at the screen's edge blinks as well, as the
    // player sees it do. One that is neither drawn nor left out has not been laid out yet.
    const Box box = WorldLabels::OnScreen(label, worldToCanvas);
    const Box screen = Canvas::ScreenBounds();
    const bool drawn = !box.IsEmpty() && !box.Intersection(screen).IsEmpty();
    if (!drawn && !label.crowdedOut)
        return;

    if (std::exchange(track.decided, true) && track.drawn != drawn)
        track.switches.push_back(frame);
    track.drawn = drawn;
    std::erase_if(track.switches, [&](long switched) { return frame - switched >= blinkFrames; });
    if (track.switches.size() > mostSwitches)
        unrest.push_back(fmt::format("{} blinks", Whose(label, *owner)));
    if (!drawn)
        return;

    // A label held still on the screen while its foe is flung away moves off its own place, but not before the eye.
    const Vec2 seenAt = box.Center();
    const bool drawnJustBefore = !track.places.empty() && track.places.back().first == frame - 1;
    // One that comes in faint at its new place, no brighter than it was drawn in the frame before, is not seen to jump,
    // but may do so only once in a while, and afresh as often as it moves on while it is still barely seen.
    const bool comesIn =
        label.opacity < 1 && label.opacity <= track.opacity && (track.fadesIn.empty() || track.opacity < barelySeen);
    if (drawnJustBefore && glm::distance(track.places.back().second, label.shift) >= hopLength &&
        glm::distance(track.seenAt, seenAt) >= hopLength)
        (comesIn ? track.fadesIn : track.jumps).push_back(frame);
    track.seenAt = seenAt;
    track.opacity = label.opacity;
    track.places.emplace_back(frame, label.shift);
    std::erase_if(track.places, [&](const auto& place) { return frame - place.first >= hopFrames; });
    std::erase_if(track.jumps, [&](long jumped) { return frame - jumped >= hopFrames; });
    std::erase_if(track.fadesIn, [&](long faded) { return frame - faded >= hopFrames; });
    if (HopsBack(track.places))
        unrest.push_back(fmt::format("{} hops back and forth", Whose(label, *owner)));
    if (track.jumps.size() > mostJumps)
        unrest.push_back(fmt::format("{} hops from place to place", Whose(label, *owner)));
    if (glm::distance(box.Intersection(screen).Size(), box.Size()) > tolerance)
        unrest.push_back(fmt::format("{} runs off the screen", Whose(label, *owner)));
}

std::vector<std::string> LayoutProblems()
{
    std::vector<std::string> problems;
    const std::vector<Mark> marks = MarksIn(CanvasSpace::Screen);
    for (size_t i = 0; i < marks.size(); ++i) {
        if (!marks[i].text)
            continue;
        CheckWording(*marks[i].text, problems);
        CheckPlacing(marks[i], problems);
        CheckOverlaps(marks[i], std::span{marks}.subspan(i + 1), problems);
    }
    for (const Mark& mark : MarksIn(CanvasSpace::World))
        if (mark.text)
            CheckWording(*mark.text, problems);
    for (const Ref<Pressable>& widget : ReachableWidgets())
        CheckTarget(*widget, problems);
    return problems;
}
