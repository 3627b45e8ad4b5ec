#include "interface/WorldLabels.h"

#include "combat/Character.h"
#include "combat/TargetHpView.h"
#include "core/GameSystem.h"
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

namespace {

constexpr float faintest = 0.1f;
constexpr int mostTries = 400;
constexpr float samePlace = 0.5f;
/// Moving back toward the natural place counts for more than staying near the last one, so a label returns home once
/// it is free, yet does not hop from one side of an obstacle to the other.
constexpr float stickiness = 0.5f;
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

Vec2 Seen(const Vec3& point, const Mat4& worldToCanvas)
{
    return Vec2{worldToCanvas * Vec4{point, 1}};
}

/// Where a canvas in the world is drawn, in canvas units and without its shift; empty when nothing of it is drawn.
Box Projected(const Canvas& canvas, const Mat4& worldToCanvas)
{
    Box drawn{Vec2{0}, Vec2{0}};
    ForEachDrawn(*canvas.object, [&](const Object& widget, const Box& part) {
        const Mat4 toCanvas = worldToCanvas * widget.Matrix();
        drawn = Union(drawn, part.Around([&](const Vec2& corner) { return Vec2{toCanvas * Vec4{corner, 0, 1}}; }));
    });
    if (canvas.magnify == 1 || drawn.IsEmpty())
        return drawn;
    const Vec2 origin = Seen(canvas.object->Position(), worldToCanvas);
    return {origin + (drawn.min - origin) * canvas.magnify, origin + (drawn.max - origin) * canvas.magnify};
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
    const Vec2 middle = Seen(shape.center, worldToCanvas);
    Box seen{middle, middle};
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f}) {
            for (const float y : {-1.f, 1.f}) {
                const Vec2 corner = Seen(shape.center + Vec3{x * width, y * height, z * width}, worldToCanvas);
                seen = Spanning(seen, {corner, corner});
            }
            const Vec2 ground = Seen(shape.center + Vec3{x * around, -height, z * around}, worldToCanvas);
            seen = Spanning(seen, {ground, ground});
        }
    return seen;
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
    for (Ref<Object> above = label.object; above; above = above->Parent())
        if (const Ref<TargetHpView> view = above->Get<TargetHpView>())
            return view->target;
    return {};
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

void WorldLabels::ArrangeWorld()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;

    const std::vector<Box> panelBoxes = PanelBoxes();
    std::vector<Canvas*> labels;
    for (Canvas* canvas : Widgets::Get().canvases.All())
        if (canvas->space == CanvasSpace::World)
            labels.push_back(canvas);
    std::ranges::stable_sort(labels, {}, &Canvas::order);
    const Mat4 worldToCanvas = WorldToCanvas(*camera);
    const float magnify = std::max(1.f, legibleScale / Canvas::PixelsPerUnit());

    // Foes' labels keep clear of the hero as of the panels. Only the labels of characters ask for the hero.
    std::optional<std::vector<Box>> clearOfHero;
    Ref<Character> hero;
    const auto wallsFor = [&](const Character& owner) -> std::span<const Box> {
        if (!clearOfHero) {
            clearOfHero = panelBoxes;
            if ((hero = Hero()))
                if (const Box figure = FigureBox(*hero, worldToCanvas, ringRadius); !figure.IsEmpty())
                    clearOfHero->push_back(Grown(figure, margin));
        }
        return &owner == hero.Get() ? std::span<const Box>{panelBoxes} : *clearOfHero;
    };

    // A foe's bars, name and numbers all ask where it is seen.
    std::vector<std::pair<const Character*, Box>> figures;
    const auto figureOf = [&](const Character& owner) {
        const auto known = std::ranges::find(figures, &owner, &std::pair<const Character*, Box>::first);
        return known != figures.end() ? known->second
                                      : figures.emplace_back(&owner, FigureBox(owner, worldToCanvas)).second;
    };

    std::vector<Box> taken;
    const Box screen = Canvas::ScreenBounds();
    for (Canvas* label : labels) {
        label->crowdedOut = false;
        const Ref<Character> owner = OwnerOf(*label);
        label->magnify = owner ? magnify : 1;
        const Box natural = Projected(*label, worldToCanvas);
        if (natural.IsEmpty() || !Overlap(natural, screen)) {
            label->shift = Vec2{0};
            continue;
        }
        const std::span<const Box> walls = owner ? wallsFor(*owner) : std::span<const Box>{panelBoxes};
        // Without its bars a name would say nothing of anyone.
        const Ref<Canvas> outer = OuterOf(*label);
        if (outer && outer->crowdedOut) {
            label->crowdedOut = true;
            continue;
        }
        const std::optional<Vec2> following = Following(outer);
        const Vec2 start = following.value_or(Vec2{0});
        const Box reachable = owner ? ReachOf(natural, following, figureOf(*owner)) : everywhere;
        const Place place = FindPlace(Moved(natural, start), label->shift - start, walls, taken, reachable);
        if (!place.free && (owner || label->order > 0)) {
            label->crowdedOut = true;
            continue;
        }

        // It glides only through the open and within reach, and jumps where gliding would cross another.
        Vec2 shift = Lerp(label->shift, start + place.shift, easeRate * Time::UnscaledDelta());
        const Box eased = Moved(natural, shift);
        const auto crosses = [&](const Box& other) { return Overlap(eased, other); };
        if (std::ranges::any_of(walls, crosses) || std::ranges::any_of(taken, crosses) ||
            !reachable.Contains(eased.Center()))
            shift = start + place.shift;
        label->shift = shift;
        taken.push_back(Grown(Moved(natural, shift), margin));
    }
}

std::vector<Box> WorldLabels::PanelBoxes() const
{
    std::vector<Box> boxes;
    // A widget gives way when it or one above it fades, so nothing below one that fades needs to be looked at.
    for (const Ref<Object>& panel : panels)
        if (panel && panel->IsActiveInScene() && !GivesWay(*panel))
            ForEachPiece(
                *panel, [&](const Object&, const Box& piece) { boxes.push_back(Grown(piece, margin)); }, Fades);
    return boxes;
}

std::vector<Box> WorldLabels::PiecesOf(const Object& panel)
{
    std::vector<Box> pieces;
    ForEachPiece(
        panel, [&](const Object&, const Box& piece) { pieces.push_back(piece); }, [](const Object&) { return false; });
    return pieces;
}

WorldLabels::Place WorldLabels::FindPlace(const Box& natural, const Vec2& previous, std::span<const Box> walls,
                                          std::span<const Box> labels, const Box& reachable)
{
    const auto firstBlocking = [](const Box& box, std::span<const Box> walls, std::span<const Box> labels) {
        const auto crosses = [&](const Box& other) { return Overlap(box, other); };
        if (const auto wall = std::ranges::find_if(walls, crosses); wall != walls.end())
            return &*wall;
        const auto label = std::ranges::find_if(labels, crosses);
        return label != labels.end() ? &*label : nullptr;
    };

    // Mostly a label's own place is free, and nothing needs to be searched.
    if (!firstBlocking(natural, walls, labels))
        return {Vec2{0}, true};

    // Only places within reach are tried, so what lies farther from it than the label's own size cannot be in the way
    // of any, and need not be looked at again and again. The rest keep their order, so the same one is found first.
    const Vec2 slack = natural.Size() + 1.f;
    const Box near{reachable.min - slack, reachable.max + slack};
    const auto nearOnly = [&](std::span<const Box> all, std::vector<Box>& kept) {
        kept.clear();
        std::ranges::copy_if(all, std::back_inserter(kept), [&](const Box& box) { return Overlap(box, near); });
        return std::span<const Box>{kept};
    };
    const std::span<const Box> nearWalls = nearOnly(walls, search.walls);
    const std::span<const Box> nearLabels = nearOnly(labels, search.labels);
    const auto blocking = [&](const Box& box) { return firstBlocking(box, nearWalls, nearLabels); };

    // Only a label that starts wholly on the screen is kept there.
    const Box screen = Canvas::ScreenBounds();
    const bool keepOnScreen = Inside(natural, screen);
    const auto cost = [&](const Vec2& shift) {
        return glm::length(shift) + stickiness * glm::distance(shift, previous);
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
        if ((keepOnScreen && !Inside(box, screen)) || !reachable.Contains(box.Center()))
            continue;
        const Box* blocker = blocking(box);
        if (!blocker)
            return {shift, true};
        // The walls come first, so a label in the way means that no wall is.
        if (blocker >= nearLabels.data() && blocker < nearLabels.data() + nearLabels.size())
            clearOfWalls.push_back(shift);
        // Each way around what is in the way.
        propose({shift.x + blocker->min.x - box.max.x, shift.y});
        propose({shift.x + blocker->max.x - box.min.x, shift.y});
        propose({shift.x, shift.y + blocker->min.y - box.max.y});
        propose({shift.x, shift.y + blocker->max.y - box.min.y});
    }

    Place fallback{Vec2{0}, false};
    float leastCovered = std::numeric_limits<float>::infinity();
    for (const Vec2& shift : clearOfWalls) {
        const Box box = Moved(natural, shift);
        float covered = 0;
        for (const Box& other : labels)
            if (const Box shared = box.Intersection(other); !shared.IsEmpty())
                covered += shared.Size().x * shared.Size().y;
        if (covered < leastCovered) {
            fallback.shift = shift;
            leastCovered = covered;
        }
    }
    return fallback;
}
