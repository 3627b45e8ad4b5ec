#include "interface/WorldLabels.h"

#include "combat/Character.h"
#include "combat/TargetHpView.h"
#include "core/GameSystem.h"
#include "interface/GiveWay.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Convex.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/scene/Application.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Opacity.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "world/ExitMarker.h"

namespace {

constexpr float faintest = 0.1f;
constexpr int mostTries = 400;
constexpr float samePlace = 0.5f;
constexpr float clearance = 2; ///< Beyond the edge of what a label steps aside from, in canvas units.
/// For so long after a label has left a place it does not go back to it, nor as near as `hopRadius`, as the player
/// would see it hop there and back: one that comes back a few units off the place it left has still come back.
constexpr float hopTime = 0.6f;
constexpr float hopRadius = 5;
/// A label drawn this far from where it was in the last frame is seen to jump. It may jump once and settle, and once
/// more as the crowd changes. A third time within `restlessTime` it is not seen to jump but comes in at its new place
/// over `fadeTime`, as when a hero dashes through the crowd and pushes it on again, and starts coming in afresh
/// wherever it has to go while it is still drawn fainter than `barelySeen`. Brighter than that, the eye sees it go, so
/// it is left out rather than jump again within `restlessTime` of coming in, and does not wander.
constexpr float jumpLength = 7.5f;
constexpr float restlessTime = 0.5f;
constexpr float fadeTime = 0.2f;
constexpr float barelySeen = 0.5f;
/// A label that has to move stays near where it was rather than make for its natural place, which in a crowd is the
/// likeliest to be taken again, so that it moves once and settles; it goes home once that has stood free a while.
constexpr float stickiness = 0.5f;
/// A label that has to step aside from the hero keeps clear of where the hero goes in so many seconds, from how it
/// moves across the label, as it would otherwise be pushed on again at once; and of a hero that dashes, only as far as
/// it would go at so many canvas units a second.
constexpr float lookAhead = 0.4f;
constexpr float fastestFollowed = 300;
constexpr Box everywhere{Vec2{-1e6f}, Vec2{1e6f}};

Box Grown(const Box& box, float by)
{
    return {box.min - by, box.max + by};
}

Box Moved(const Box& box, const Vec2& by)
{
    return {box.min + by, box.max + by};
}

/// The box around both, where either may be a single point.
Box Spanning(const Box& a, const Box& b)
{
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Box Union(const Box& a, const Box& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return Spanning(a, b);
}

bool Overlap(const Box& a, const Box& b)
{
    return !a.Intersection(b).IsEmpty();
}

bool Inside(const Box& inner, const Box& outer)
{
    return glm::all(glm::greaterThanEqual(inner.min, outer.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

/// The rectangle of an image, or the ink of a text, in the widget's own plane; empty when it draws nothing. `bounds`
/// are the widget's own.
Box DrawnPart(const Object& widget, const Box& bounds)
{
    if (const Ref<Text> text = widget.Get<Text>();
        text && text->IsRunning() && !text->text.empty() && text->color.a >= faintest) {
        const Box ink = text->Set(bounds.Size()).extent;
        return {bounds.min + ink.min, bounds.min + ink.max};
    }
    if (const Ref<Image> image = widget.Get<Image>();
        image && image->IsRunning() && !image->additive && image->color.a >= faintest)
        return bounds;
    return {Vec2{0}, Vec2{0}};
}

/// Calls `take` with each drawn piece of a tree of widgets and the object it belongs to, but for any that lies in the
/// tree of a widget that `skip` leaves out. The bounds are handed down, as finding those of a widget on its own climbs
/// all the way to its canvas.
template <class Take, class Skip>
void ForEachDrawn(const Object& widget, const Box& bounds, Take&& take, Skip&& skip)
{
    if (skip(widget))
        return;
    if (const Box part = DrawnPart(widget, bounds); !part.IsEmpty())
        take(widget, part);
    for (const Object& child : widget.Children())
        if (child.IsActive() && !child.Get<Canvas>())
            ForEachDrawn(child, BoundsOf(child, bounds), take, skip);
}

template <class Take>
void ForEachDrawn(const Object& root, Take&& take)
{
    ForEachDrawn(root, BoundsOf(root), take, [](const Object&) { return false; });
}

/// Calls `take` with each drawn piece of a panel on the screen, in canvas units, and the object it belongs to, but for
/// those in the tree of a widget that `skip` leaves out.
template <class Take, class Skip>
void ForEachPiece(const Object& panel, Take&& take, Skip&& skip)
{
    const auto onCanvas = [&](const Object& widget, const Box& part) {
        take(widget, part.Around([&](const Vec2& corner) { return Vec2{widget.ToWorld({corner, 0})}; }));
    };
    ForEachDrawn(panel, BoundsOf(panel), onCanvas, skip);
}

/// A panel that fades to show what lies under it keeps no label out, so that a foe keeps its bar and a way out its
/// sign.
bool GivesWay(const Object& widget)
{
    return Opacity::Of(widget) < 1;
}

/// Whether a widget fades by an opacity of its own, and all under it with it.
bool Fades(const Object& widget)
{
    const Ref<Opacity> opacity = widget.Get<Opacity>();
    return opacity && opacity->IsEnabled() && Clamp01(opacity->value) < 1;
}

Vec2 SeenAt(const Vec3& point, const Mat4& worldToCanvas)
{
    return Vec2{worldToCanvas * Vec4{point, 1}};
}

/// How many letters a text shows, however many bytes each takes.
float Letters(std::string_view text)
{
    const auto starts = std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
    return static_cast<float>(std::max<std::ptrdiff_t>(starts, 1));
}

/// Where a canvas in the world is drawn, in canvas units and without its shift, and how wide a letter of its widest
/// lettering is.
struct Seen {
    Box box{Vec2{0}, Vec2{0}}; ///< Empty when nothing of it is drawn.
    float letter = 0;
};

Seen Measured(const Canvas& canvas, const Mat4& worldToCanvas)
{
    Seen seen;
    ForEachDrawn(*canvas.object, [&](const Object& widget, const Box& part) {
        const Mat4 toCanvas = worldToCanvas * widget.Matrix();
        const Box box = part.Around([&](const Vec2& corner) { return Vec2{toCanvas * Vec4{corner, 0, 1}}; });
        seen.box = Union(seen.box, box);
        if (const Ref<Text> text = widget.Get<Text>(); text && !text->text.empty())
            seen.letter = std::max(seen.letter, box.Size().x / Letters(text->text));
    });
    if (canvas.magnify == 1 || seen.box.IsEmpty())
        return seen;
    const Vec2 origin = SeenAt(canvas.object->Position(), worldToCanvas);
    seen.box = {origin + (seen.box.min - origin) * canvas.magnify, origin + (seen.box.max - origin) * canvas.magnify};
    seen.letter *= canvas.magnify;
    return seen;
}

Box Projected(const Canvas& canvas, const Mat4& worldToCanvas)
{
    return Measured(canvas, worldToCanvas).box;
}

bool IsFinite(const Box& box)
{
    return std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) && std::isfinite(box.max.y);
}

/// The shift that brings a box onto the screen, the least that does; none for one already on it.
Vec2 OntoScreen(const Box& box, const Box& screen)
{
    return glm::max(screen.min - box.min, Vec2{0}) + glm::min(screen.max - box.max, Vec2{0});
}

/// Where a character's body is seen, from its feet to the top of its head, with as much of the ground about its feet
/// as `around` reaches, in world units. Empty for one without a body.
Box FigureBox(const Character& character, const Mat4& worldToCanvas, float around = 0)
{
    const Ref<CharacterController> body = character.controllerObj;
    if (!body)
        return {Vec2{0}, Vec2{0}};
    const Convex shape = body->WorldShape();
    const float height = shape.Reach(Axis::up);
    const float width = shape.Reach(Axis::right);
    const Vec2 middle = SeenAt(shape.center, worldToCanvas);
    Box seen{middle, middle};
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f}) {
            for (const float y : {-1.f, 1.f}) {
                const Vec2 corner = SeenAt(shape.center + Vec3{x * width, y * height, z * width}, worldToCanvas);
                seen = Spanning(seen, {corner, corner});
            }
            const Vec2 ground = SeenAt(shape.center + Vec3{x * around, -height, z * around}, worldToCanvas);
            seen = Spanning(seen, {ground, ground});
        }
    return seen;
}

/// Whether a label was seen near that shift a moment ago, and left it.
bool WasJustThere(std::span<const Canvas::Placing::Left> left, const Vec2& place)
{
    return std::ranges::any_of(left, [&](const Canvas::Placing::Left& there) {
        return there.ago < hopTime && glm::distance(there.place, place) < hopRadius;
    });
}

/// The eye follows a label that moves on the screen, off its own place: not one held still as its foe is flung.
bool Jumps(const Canvas& label, const Box& natural, const Vec2& shift)
{
    return glm::distance(label.shift, shift) >= jumpLength &&
           glm::distance(label.placing.seen, natural.Center() + shift) >= jumpLength;
}

/// Whether a label has jumped twice already within `restlessTime`, so that a third jump would make it wander.
bool Restless(const Canvas::Placing& placing)
{
    return placing.jumped.back() < restlessTime;
}

/// Whether a label that has to jump once too often may still come in faint at its new place.
bool MayFadeIn(const Canvas& label)
{
    const Canvas::Placing& placing = label.placing;
    return placing.fadedIn >= restlessTime || label.opacity < barelySeen;
}

/// Puts the latest first among the few that a label remembers, and forgets the oldest.
template <class T, size_t count>
void Remember(std::array<T, count>& latest, const T& entry)
{
    std::shift_right(latest.begin(), latest.end(), 1);
    latest.front() = entry;
}

/// Counts down the hold of a label, and ages the places that it left and the jumps that it made.
void LetTimePass(Canvas::Placing& placing, float step)
{
    placing.leftOut = std::max(0.f, placing.leftOut - step);
    for (Canvas::Placing::Left& left : placing.left)
        left.ago += step;
    for (float& ago : placing.jumped)
        ago += step;
    placing.fadedIn += step;
}

/// The nearest component of a kind on a label or above it: the view of whose bars, name or number it is, or the way
/// out whose sign it is.
template <class T>
Ref<T> Nearest(const Canvas& label)
{
    for (Ref<Object> above = label.object; above; above = above->Parent())
        if (const Ref<T> found = above->Get<T>())
            return found;
    return {};
}

/// The label that another lies inside, as a name lies inside its bars; none for one on its own.
Ref<Canvas> OuterOf(const Canvas& label)
{
    const Ref<Object> parent = label.object->Parent();
    return parent ? Canvas::Of(*parent) : Ref<Canvas>{};
}

/// A label inside another looks for its place from where the other has gone.
std::optional<Vec2> Following(const Ref<Canvas>& outer)
{
    return outer ? std::optional{outer->shift} : std::nullopt;
}

Ref<Character> Hero()
{
    const Ref<GameSystem> hub = GameSystem::Instance();
    return hub ? hub->GetPlayerCharacter() : Ref<Character>{};
}

} // namespace

Mat4 WorldLabels::WorldToCanvas(const Camera& camera)
{
    // The camera looks straight along its axis, so one matrix serves every label of the frame.
    const Vec2 screen = Application::ScreenSize();
    const CameraView view{camera, Vec2i{screen}};
    return ComposeMatrix({}, {}, Vec3{screen / (2 * Canvas::PixelsPerUnit()), 1}) * view.WorldToClip();
}

Box WorldLabels::OnScreen(const Canvas& canvas, const Camera& camera)
{
    return OnScreen(canvas, WorldToCanvas(camera));
}

Box WorldLabels::OnScreen(const Canvas& canvas, const Mat4& worldToCanvas)
{
    const Box drawn = canvas.crowdedOut ? Box{Vec2{0}, Vec2{0}} : Projected(canvas, worldToCanvas);
    return drawn.IsEmpty() ? drawn : Moved(drawn, canvas.shift);
}

Ref<Character> WorldLabels::OwnerOf(const Canvas& label)
{
    // The bars hang under the view, and the numbers under its anchors.
    const Ref<TargetHpView> view = Nearest<TargetHpView>(label);
    return view ? view->target : Ref<Character>{};
}

bool WorldLabels::IsBars(const Canvas& label)
{
    const Ref<TargetHpView> view = Nearest<TargetHpView>(label);
    return view && view->main == label.object;
}

bool WorldLabels::IsSign(const Canvas& label)
{
    return static_cast<bool>(Nearest<ExitMarker>(label));
}

Box WorldLabels::HeroOnScreen(const Camera& camera) const
{
    const Ref<Character> hero = Hero();
    return hero ? FigureBox(*hero, WorldToCanvas(camera), ringRadius) : Box{Vec2{0}, Vec2{0}};
}

Box WorldLabels::ReachOf(const Canvas& label, const Camera& camera) const
{
    const Ref<Character> owner = OwnerOf(label);
    const Mat4 worldToCanvas = WorldToCanvas(camera);
    const Box natural = Projected(label, worldToCanvas);
    return owner && !natural.IsEmpty() ? ReachOf(natural, Following(OuterOf(label)), FigureBox(*owner, worldToCanvas))
                                       : everywhere;
}

Box WorldLabels::ReachOf(const Box& natural, const std::optional<Vec2>& following, const Box& figure) const
{
    if (figure.IsEmpty())
        return everywhere;
    // A number floats up and away from its owner, so its own place is within reach too.
    const Box nearOwner = Grown(Spanning(figure, {natural.Center(), natural.Center()}), reach);
    if (!following)
        return nearOwner;
    // A name stays over its bars, or it could be read as the name of the bars above it.
    const Vec2 over = natural.Center() + *following;
    return nearOwner.Intersection({{over.x - reach, over.y}, over + reach});
}

/// A canvas in the world, as this frame sees it.
struct WorldLabels::Label {
    Canvas* canvas;
    Ref<Character> owner;
    Ref<Canvas> outer; ///< The label that it lies inside, as a name lies inside its bars.
    Box natural;       ///< Where it is seen, unmoved, in canvas units; empty when nothing of it is drawn.
    float letter;      ///< How wide a letter of its widest lettering is.
    Box whole;         ///< With the labels inside it, which stay on the screen with it.
};

/// What the labels of a frame are placed among, and what they have taken so far.
struct WorldLabels::Frame {
    Mat4 worldToCanvas;
    Box screen;
    float step;
    Walls panels;
    Ref<Character> hero;
    std::vector<Box> clearOfHero;                          ///< The walls of the panels, and the hero's last.
    bool heroFollowed = false;                             ///< The hero was seen in the last frame as in this one.
    Vec2 heroMoved{0};                                     ///< How far it went across the screen since.
    std::vector<std::pair<const Character*, Box>> figures; ///< Where each owner is seen, once asked.
    std::vector<Box> taken;
    std::vector<std::pair<const Canvas*, size_t>> placed; ///< Which of `taken` each label holds.

    /// Something as large as the screen, or that is seen nowhere, has no place on it; it is left out rather than let
    /// crowd out all the others.
    bool Fits(const Box& box) const { return IsFinite(box) && glm::all(glm::lessThan(box.Size(), screen.Size())); }

    /// A foe's bars, name and numbers all ask where it is seen.
    Box FigureOf(const Character& owner)
    {
        const auto known = std::ranges::find(figures, &owner, &std::pair<const Character*, Box>::first);
        return known != figures.end() ? known->second
                                      : figures.emplace_back(&owner, FigureBox(owner, worldToCanvas)).second;
    }
};

void WorldLabels::ArrangeWorld()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;

    Frame frame{WorldToCanvas(*camera), Canvas::ScreenBounds(), Time::UnscaledDelta(), PanelBoxes()};
    const std::vector<Label> labels = Gather(frame);
    // Only the labels of characters ask for the hero.
    FollowHero(frame, std::ranges::any_of(labels, [](const Label& label) { return static_cast<bool>(label.owner); }));
    for (const Label& label : labels)
        Arrange(label, frame);
}

std::vector<WorldLabels::Label> WorldLabels::Gather(const Frame& frame) const
{
    const float magnify = std::max(1.f, legibleScale / Canvas::PixelsPerUnit());
    std::vector<Label> labels;
    for (Canvas* canvas : Widgets::Get().canvases.All())
        if (canvas->space == CanvasSpace::World) {
            const Ref<Character> owner = OwnerOf(*canvas);
            canvas->magnify = owner ? magnify : 1;
            const Seen seen = Measured(*canvas, frame.worldToCanvas);
            labels.push_back({canvas, owner, OuterOf(*canvas), seen.box, seen.letter, seen.box});
        }
    for (const Label& inner : labels)
        if (inner.outer && frame.Fits(inner.natural))
            if (const auto around = std::ranges::find(labels, inner.outer.Get(), &Label::canvas);
                around != labels.end())
                around->whole = Union(around->whole, inner.natural);
    // A sign of no one stands first, where it belongs. Then come the bars, the names and the numbers, and of each those
    // drawn in the last frame before the others, so that a newcomer finds its place around them rather than pushing
    // one out.
    std::ranges::stable_sort(labels, {}, [](const Label& label) {
        return std::tuple{label.canvas->order, static_cast<bool>(label.owner), !label.canvas->placing.shown};
    });
    return labels;
}

void WorldLabels::FollowHero(Frame& frame, bool asked)
{
    // Foes' labels keep clear of the hero as of the panels.
    frame.hero = asked ? Hero() : Ref<Character>{};
    const Box figure = frame.hero ? FigureBox(*frame.hero, frame.worldToCanvas, ringRadius) : Box{Vec2{0}, Vec2{0}};
    frame.clearOfHero = frame.panels.all;
    if (!figure.IsEmpty())
        frame.clearOfHero.push_back(Grown(figure, margin));
    frame.heroFollowed = heroSeen && !figure.IsEmpty();
    frame.heroMoved = frame.heroFollowed ? figure.Center() - *heroSeen : Vec2{0};
    heroSeen = figure.IsEmpty() ? std::nullopt : std::optional{figure.Center()};
}

void WorldLabels::Arrange(const Label& label, Frame& frame)
{
    Canvas& canvas = *label.canvas;
    Canvas::Placing& placing = canvas.placing;
    const bool wasShown = std::exchange(placing.shown, false);
    const Box& natural = label.natural;
    const bool heldOut = placing.leftOut > 0;
    LetTimePass(placing, frame.step);
    // One out of sight is left out, so that the name inside it is too. Where it would be seen unmoved tells, for one
    // drawn as for one still out, so that none drops out early for where it was pushed a frame ago. One that was drawn
    // stays out a while, so that a foe at the edge of the screen does not make it blink.
    canvas.crowdedOut = true;
    if (!frame.Fits(natural) || !frame.Fits(label.whole) || natural.IsEmpty() || !Overlap(natural, frame.screen)) {
        if (wasShown)
            placing.leftOut = leftOutTime;
        canvas.shift = Vec2{0};
        return;
    }
    // Without its bars a name would say nothing of anyone. One that found no place stays out a while, rather than
    // blink back for a frame whenever a gap opens.
    const Ref<Canvas>& outer = label.outer;
    if ((outer && outer->crowdedOut) || heldOut)
        return;
    canvas.crowdedOut = false;

    const std::optional<Vec2> following = Following(outer);
    const Vec2 start = following.value_or(Vec2{0});
    const Room room{Moved(natural, start),
                    Moved(label.whole, start),
                    label.owner      ? (label.owner == frame.hero ? std::span<const Box>{frame.panels.all}
                                                                  : std::span<const Box>{frame.clearOfHero})
                    : IsSign(canvas) ? std::span<const Box>{frame.panels.forSigns}
                                     : std::span<const Box>{frame.panels.all},
                    outer ? AllBut(frame.taken, frame.placed, *outer) : std::span<const Box>{frame.taken},
                    label.owner ? ReachOf(natural, following, frame.FigureOf(*label.owner)) : everywhere,
                    label.owner || Inside(natural, frame.screen) ? frame.screen : everywhere};
    // How far the hero went across where a foe's bars belong since the last frame, and in the frame before. Only the
    // bars step out of its way: a name goes where its bars went, and a number floats up and away within a second,
    // sooner than the hero comes back to it.
    const Vec2 heroAcrossBefore = std::exchange(placing.heroAcross, Vec2{0});
    if (wasShown && frame.heroFollowed && label.owner && label.owner != frame.hero && IsBars(canvas))
        placing.heroAcross = frame.heroMoved - (natural.Center() - (placing.seen - canvas.shift));

    std::optional<Vec2> place = wasShown && label.owner ? Kept(label, room, start, frame.step) : std::nullopt;
    if (!place)
        place = Found(label, room, start, wasShown, HeroWay(placing.heroAcross, heroAcrossBefore, frame.step));
    if (!place) {
        // Only one that was drawn has to wait; one that is still out may look again in the next frame.
        canvas.crowdedOut = true;
        if (wasShown)
            placing.leftOut = leftOutTime;
        return;
    }
    Take(label, start, *place, wasShown, frame);
}

std::optional<Vec2> WorldLabels::Kept(const Label& label, const Room& room, const Vec2& start, float step) const
{
    const Canvas& canvas = *label.canvas;
    Canvas::Placing& placing = label.canvas->placing;
    const bool restless = Restless(placing);
    // Where it stood is where it was seen, which for a name is over its bars wherever they were: a name that its bars
    // have carried back to where it was a moment ago looks for another place.
    const Vec2 place = placing.place;
    const bool carriedBack =
        glm::distance(canvas.shift, start + place) >= samePlace && WasJustThere(placing.left, start + place);
    if (!Fits(room, place) || carriedBack || (restless && Jumps(canvas, label.natural, start + place)))
        return std::nullopt;
    // It holds still while its place stays free, and goes back to its own once that has stood free a while.
    placing.homeFree = place != Vec2{0} && Fits(room, Vec2{0}) ? placing.homeFree + step : 0;
    if (placing.homeFree >= settleTime && !WasJustThere(placing.left, start) &&
        !(restless && Jumps(canvas, label.natural, start)))
        return Vec2{0};
    return place;
}

std::optional<Vec2> WorldLabels::Found(const Label& label, const Room& room, const Vec2& start, bool wasShown,
                                       const Vec2& heroWay)
{
    const Canvas& canvas = *label.canvas;
    const Canvas::Placing& placing = canvas.placing;
    // A sign goes back to its doorway as soon as it can.
    const std::span<const Canvas::Placing::Left> stood =
        label.owner ? std::span{placing.left} : std::span<const Canvas::Placing::Left>{};
    const auto look = [&](const Room& within) {
        return FindPlace(within, label.owner ? placing.place : Vec2{0}, stood, start);
    };
    // One that steps aside from the hero steps out of the hero's way, if it can, rather than ahead of it.
    Place found{Vec2{0}, false};
    if (heroWay != Vec2{0}) {
        // The hero's is the last of a foe's walls.
        search.ahead.assign(room.walls.begin(), room.walls.end());
        search.ahead.back() = Spanning(room.walls.back(), Moved(room.walls.back(), heroWay));
        Room outOfTheWay = room;
        outOfTheWay.walls = search.ahead;
        found = look(outOfTheWay);
    }
    if (!found.free)
        found = look(room);
    // Bars that find no room on the screen for their name over them may still stand alone, without it.
    if (!found.free && room.whole.Size() != room.natural.Size()) {
        Room alone = room;
        alone.whole = room.natural;
        found = look(alone);
    }
    // One that would jump a third time in a moment comes in faint where it lands; one that did so a moment ago and
    // would jump again wanders after what sweeps across the crowd.
    const bool wanders = wasShown && label.owner && Restless(placing) && !MayFadeIn(canvas) &&
                         Jumps(canvas, label.natural, start + found.shift);
    if ((!found.free || wanders) && (label.owner || canvas.order > 0))
        return std::nullopt;
    return found.shift;
}

void WorldLabels::Take(const Label& label, const Vec2& start, const Vec2& place, bool wasShown, Frame& frame) const
{
    Canvas& canvas = *label.canvas;
    Canvas::Placing& placing = canvas.placing;
    if (place != placing.place)
        placing.homeFree = 0;
    // A label that slides a little in each frame leaves a trail, one place for each `samePlace` it goes, so that it
    // does not jump back to where the slide began.
    if (wasShown && start + place != canvas.shift &&
        (glm::distance(canvas.shift, start + place) >= samePlace ||
         glm::distance(canvas.shift, placing.left.front().place) >= samePlace))
        Remember(placing.left, {canvas.shift, 0});
    if (wasShown && Jumps(canvas, label.natural, start + place)) {
        if (label.owner && Restless(placing))
            placing.fadedIn = 0;
        Remember(placing.jumped, 0.f);
    }
    // A name comes in with its bars, rather than stand out over bars that are barely seen.
    canvas.opacity =
        std::min({1.f, (placing.fadedIn + frame.step) / fadeTime, label.outer ? label.outer->opacity : 1.f});

    // It moves at once, so that it holds only the one place, and none settles in its path.
    canvas.shift = start + place;
    placing.place = place;
    placing.shown = true;
    placing.seen = label.natural.Center() + canvas.shift;
    const Vec2 apart{std::max(margin, label.letter), lineGap};
    frame.placed.push_back({&canvas, frame.taken.size()});
    frame.taken.push_back({label.natural.min + canvas.shift - apart, label.natural.max + canvas.shift + apart});
}

Vec2 WorldLabels::HeroWay(const Vec2& across, const Vec2& acrossBefore, float step)
{
    // Only so much of its going as it kept to in both frames, so that a hero that sways to and fro goes nowhere.
    const float length = glm::length(across);
    const float kept = length > 0 ? std::min(length, glm::dot(acrossBefore, across) / length) : 0;
    if (step <= 0 || kept <= 0)
        return Vec2{0};
    // One that dashes is followed only so far, as where it turns cannot be told from a frame.
    return across / length * std::min(kept / step, fastestFollowed) * lookAhead;
}

WorldLabels::Walls WorldLabels::PanelBoxes() const
{
    Walls walls;
    const Ref<GiveWay> giveWay = object->Get<GiveWay>();
    // A widget gives way when it or one above it fades, so nothing below one that fades needs to be looked at.
    for (const Ref<Object>& panel : panels)
        if (panel && panel->IsActiveInScene() && !GivesWay(*panel)) {
            // One that fades for a sign over it fades before the player sees the sign anywhere but at its doorway.
            const bool keepsSignsOut = !giveWay || !giveWay->GivesWayToSigns(*panel);
            ForEachPiece(
                *panel,
                [&](const Object&, const Box& piece) {
                    walls.all.push_back(Grown(piece, margin));
                    if (keepsSignsOut)
                        walls.forSigns.push_back(walls.all.back());
                },
                Fades);
        }
    return walls;
}

std::vector<Box> WorldLabels::PiecesOf(const Object& panel)
{
    std::vector<Box> pieces;
    ForEachPiece(
        panel, [&](const Object&, const Box& piece) { pieces.push_back(piece); }, [](const Object&) { return false; });
    return pieces;
}

std::span<const Box> WorldLabels::AllBut(std::span<const Box> taken,
                                         std::span<const std::pair<const Canvas*, size_t>> placed, const Canvas& outer)
{
    // A name keeps no margin from its own bars: it reads as one with them.
    const auto own = std::ranges::find(placed, &outer, &std::pair<const Canvas*, size_t>::first);
    if (own == placed.end())
        return taken;
    search.others.assign(taken.begin(), taken.end());
    search.others.erase(search.others.begin() + static_cast<std::ptrdiff_t>(own->second));
    return search.others;
}

bool WorldLabels::Fits(const Room& room, const Vec2& place)
{
    const auto crosses = [&](const Box& other) { return Overlap(Moved(room.natural, place), other); };
    return Inside(Moved(room.whole, place), room.screen) &&
           room.reachable.Contains(Moved(room.natural, place).Center()) && std::ranges::none_of(room.walls, crosses) &&
           std::ranges::none_of(room.labels, crosses);
}

WorldLabels::Place WorldLabels::FindPlace(const Room& room, const Vec2& previous,
                                          std::span<const Canvas::Placing::Left> left, const Vec2& start)
{
    const Box& natural = room.natural;
    const auto firstBlocking = [](const Box& box, std::span<const Box> walls, std::span<const Box> labels) {
        const auto crosses = [&](const Box& other) { return Overlap(box, other); };
        if (const auto wall = std::ranges::find_if(walls, crosses); wall != walls.end())
            return &*wall;
        const auto label = std::ranges::find_if(labels, crosses);
        return label != labels.end() ? &*label : nullptr;
    };

    // Only places within reach are tried, so what lies farther from it than the label's own size cannot be in the way
    // of any, and need not be looked at again and again. The rest keep their order, so the same one is found first.
    const Vec2 slack = natural.Size() + 1.f;
    const Box near{room.reachable.min - slack, room.reachable.max + slack};
    const auto nearOnly = [&](std::span<const Box> all, std::vector<Box>& kept) {
        kept.clear();
        std::ranges::copy_if(all, std::back_inserter(kept), [&](const Box& box) { return Overlap(box, near); });
        return std::span<const Box>{kept};
    };
    const std::span<const Box> nearWalls = nearOnly(room.walls, search.walls);
    const std::span<const Box> nearLabels = nearOnly(room.labels, search.labels);
    const auto blocking = [&](const Box& box) { return firstBlocking(box, nearWalls, nearLabels); };

    // A label is kept wholly on the screen, with those inside it. No place farther off than the screen is wide can be
    // of use, and none is tried, which also keeps the cells below within reach of an int.
    const Box& screen = room.screen;
    const Vec2 farthest = Canvas::ScreenBounds().Size() + room.whole.Size();
    const auto cost = [&](const Vec2& shift) {
        return stickiness * glm::length(shift) + glm::distance(shift, previous);
    };

    // The same buffers serve every search, as a crowd searches for several labels in each frame.
    const auto later = [](const Try& a, const Try& b) { return a.first > b.first; };
    std::vector<Try>& tries = search.tries;
    std::vector<std::pair<int, int>>& tried = search.tried; // In cells of `samePlace`, in order.
    std::vector<Vec2>& clearOfWalls = search.clearOfWalls;  // Where it overlaps only labels, in the order tried.
    tries.clear();
    tried.clear();
    clearOfWalls.clear();
    const auto propose = [&](const Vec2& shift) {
        if (glm::any(glm::greaterThan(glm::abs(shift), farthest)))
            return;
        const Vec2 rounded = glm::round(shift / samePlace);
        const std::pair cell{static_cast<int>(rounded.x), static_cast<int>(rounded.y)};
        if (const auto at = std::ranges::lower_bound(tried, cell); at == tried.end() || *at != cell) {
            tried.insert(at, cell);
            tries.emplace_back(cost(shift), shift);
            std::push_heap(tries.begin(), tries.end(), later);
        }
    };

    propose(Vec2{0});
    propose(previous);
    for (int attempt = 0; attempt < mostTries && !tries.empty(); ++attempt) {
        std::pop_heap(tries.begin(), tries.end(), later);
        const Vec2 shift = tries.back().second;
        tries.pop_back();
        const Box box = Moved(natural, shift);
        if (const Vec2 onto = OntoScreen(Moved(room.whole, shift), screen); onto != Vec2{0}) {
            propose(shift + onto);
            continue;
        }
        if (!room.reachable.Contains(box.Center())) {
            // Stepping around something may overshoot the reach: what lies just within it may be free.
            const Vec2 within =
                glm::clamp(box.Center(), room.reachable.min + samePlace, room.reachable.max - samePlace);
            if (room.reachable.Contains(within))
                propose(shift + within - box.Center());
            continue;
        }
        const Box* blocker = blocking(box);
        if (!blocker && WasJustThere(left, start + shift)) {
            // Just beyond a place that it has left a moment ago there may be room that it has not been seen in.
            for (const Vec2& away : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
                propose(shift + away * (hopRadius + clearance));
            continue;
        }
        if (!blocker)
            return {shift, true};
        // The walls come first, so a label in the way means that no wall is.
        if (blocker >= nearLabels.data() && blocker < nearLabels.data() + nearLabels.size())
            clearOfWalls.push_back(shift);
        // Each way around what is in the way, a little beyond its edge, so that a hero or a foe that moves on by a hair
        // does not send the label on at once, and back.
        propose({shift.x + blocker->min.x - box.max.x - clearance, shift.y});
        propose({shift.x + blocker->max.x - box.min.x + clearance, shift.y});
        propose({shift.x, shift.y + blocker->min.y - box.max.y - clearance});
        propose({shift.x, shift.y + blocker->max.y - box.min.y + clearance});
    }

    Place fallback{Vec2{0}, false};
    float leastCovered = std::numeric_limits<float>::infinity();
    for (const Vec2& shift : clearOfWalls) {
        const Box box = Moved(natural, shift);
        float covered = 0;
        for (const Box& other : room.labels)
            if (const Box shared = box.Intersection(other); !shared.IsEmpty())
                covered += shared.Size().x * shared.Size().y;
        if (covered < leastCovered) {
            fallback.shift = shift;
            leastCovered = covered;
        }
    }
    return fallback;
}
