#include "interface/WorldLabels.h"

#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/scene/Application.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

#include <queue>
#include <set>

namespace {

constexpr float faintest = 0.1f;
constexpr int mostTries = 400;
constexpr float samePlace = 0.5f;
/// Moving back toward the natural place counts for more than staying near the last one, so a label returns home once
/// it is free, yet does not hop from one side of an obstacle to the other.
constexpr float stickiness = 0.5f;

Box Grown(const Box& box, float by)
{
    return {box.min - by, box.max + by};
}

Box Moved(const Box& box, const Vec2& by)
{
    return {box.min + by, box.max + by};
}

Box Union(const Box& a, const Box& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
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

/// Calls `take` with each drawn piece of a tree of widgets and the object it belongs to. The bounds are handed down,
/// as finding those of a widget on its own climbs all the way to its canvas.
template <class Take>
void ForEachDrawn(const Object& widget, const Box& bounds, Take&& take)
{
    if (const Box part = DrawnPart(widget, bounds); !part.IsEmpty())
        take(widget, part);
    for (const Object& child : widget.Children())
        if (child.IsActive() && !child.Get<Canvas>())
            ForEachDrawn(child, BoundsOf(child, bounds), take);
}

template <class Take>
void ForEachDrawn(const Object& root, Take&& take)
{
    ForEachDrawn(root, BoundsOf(root), take);
}

/// Takes a point of the world to where the screen shows it, in canvas units. The camera looks straight along its axis,
/// so one matrix serves every label of the frame.
Mat4 WorldToCanvas(const Camera& camera)
{
    const Vec2 screen = Application::ScreenSize();
    const CameraView view{camera, Vec2i{screen}};
    return ComposeMatrix({}, {}, Vec3{screen / (2 * Canvas::PixelsPerUnit()), 1}) * view.WorldToClip();
}

/// Where a canvas in the world is drawn, in canvas units and without its shift; empty when nothing of it is drawn.
Box Projected(const Canvas& canvas, const Mat4& worldToCanvas)
{
    Box drawn{Vec2{0}, Vec2{0}};
    ForEachDrawn(*canvas.object, [&](const Object& widget, const Box& part) {
        const Mat4 toCanvas = worldToCanvas * widget.Matrix();
        drawn = Union(drawn, part.Around([&](const Vec2& corner) { return Vec2{toCanvas * Vec4{corner, 0, 1}}; }));
    });
    return drawn;
}

} // namespace

Box WorldLabels::OnScreen(const Canvas& canvas, const Camera& camera)
{
    const Box drawn = canvas.crowdedOut ? Box{Vec2{0}, Vec2{0}} : Projected(canvas, WorldToCanvas(camera));
    return drawn.IsEmpty() ? drawn : Moved(drawn, canvas.shift);
}

void WorldLabels::ArrangeWorld()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;

    std::vector<Box> taken = PanelBoxes();
    const size_t panelCount = taken.size();
    std::vector<Canvas*> labels;
    for (Canvas* canvas : Widgets::Get().canvases.All())
        if (canvas->space == CanvasSpace::World)
            labels.push_back(canvas);
    std::ranges::stable_sort(labels, {}, &Canvas::order);
    const Mat4 worldToCanvas = WorldToCanvas(*camera);

    const Box screen = Canvas::ScreenBounds();
    for (Canvas* label : labels) {
        label->crowdedOut = false;
        const Box natural = Projected(*label, worldToCanvas);
        if (natural.IsEmpty() || !Overlap(natural, screen)) {
            label->shift = Vec2{0};
            continue;
        }
        const Place place = FindPlace(natural, label->shift, taken, panelCount);
        if (!place.free && label->order > 0) {
            label->crowdedOut = true;
            continue;
        }

        // It glides only through the open, and jumps where gliding would cross another.
        Vec2 shift = Lerp(label->shift, place.shift, easeRate * Time::UnscaledDelta());
        const Box eased = Moved(natural, shift);
        if (std::ranges::any_of(taken, [&](const Box& other) { return Overlap(eased, other); }))
            shift = place.shift;
        label->shift = shift;
        taken.push_back(Grown(Moved(natural, shift), margin));
    }
}

std::vector<Box> WorldLabels::PanelBoxes() const
{
    std::vector<Box> boxes;
    for (const Ref<Object>& panel : panels)
        if (panel && panel->IsActiveInScene())
            ForEachDrawn(*panel, [&](const Object& widget, const Box& part) {
                const Box onCanvas = part.Around([&](const Vec2& corner) { return Vec2{widget.ToWorld({corner, 0})}; });
                boxes.push_back(Grown(onCanvas, margin));
            });
    return boxes;
}

WorldLabels::Place WorldLabels::FindPlace(const Box& natural, const Vec2& previous, const std::vector<Box>& taken,
                                          size_t panelCount) const
{
    // Mostly a label's own place is free, and nothing needs to be searched.
    if (std::ranges::none_of(taken, [&](const Box& other) { return Overlap(natural, other); }))
        return {Vec2{0}, true};

    // Only a label that starts wholly on the screen is kept there.
    const Box screen = Canvas::ScreenBounds();
    const bool keepOnScreen = Inside(natural, screen);
    const auto cost = [&](const Vec2& shift) {
        return glm::length(shift) + stickiness * glm::distance(shift, previous);
    };

    using Try = std::pair<float, Vec2>;
    const auto later = [](const Try& a, const Try& b) { return a.first > b.first; };
    std::priority_queue<Try, std::vector<Try>, decltype(later)> tries{later};
    std::set<std::pair<int, int>> tried; // In cells of `samePlace`.
    const auto propose = [&](const Vec2& shift) {
        const Vec2 cell = glm::round(shift / samePlace);
        if (tried.emplace(static_cast<int>(cell.x), static_cast<int>(cell.y)).second)
            tries.emplace(cost(shift), shift);
    };

    std::vector<Vec2> clearOfPanels; // Where it overlaps only labels, in the order tried.
    propose(Vec2{0});
    propose(previous);
    for (int attempt = 0; attempt < mostTries && !tries.empty(); ++attempt) {
        const Vec2 shift = tries.top().second;
        tries.pop();
        const Box box = Moved(natural, shift);
        if (keepOnScreen && !Inside(box, screen))
            continue;
        const auto blocker = std::ranges::find_if(taken, [&](const Box& other) { return Overlap(box, other); });
        if (blocker == taken.end())
            return {shift, true};
        // The panels come first, so a label in the way means that no panel is.
        if (blocker >= taken.begin() + static_cast<std::ptrdiff_t>(panelCount))
            clearOfPanels.push_back(shift);
        // Each way around what is in the way.
        propose({shift.x + blocker->min.x - box.max.x, shift.y});
        propose({shift.x + blocker->max.x - box.min.x, shift.y});
        propose({shift.x, shift.y + blocker->min.y - box.max.y});
        propose({shift.x, shift.y + blocker->max.y - box.min.y});
    }

    Place fallback{Vec2{0}, false};
    float leastCovered = std::numeric_limits<float>::infinity();
    for (const Vec2& shift : clearOfPanels) {
        const Box box = Moved(natural, shift);
        float covered = 0;
        for (const Box& other : std::span{taken}.subspan(panelCount))
            if (const Box shared = box.Intersection(other); !shared.IsEmpty())
                covered += shared.Size().x * shared.Size().y;
        if (covered < leastCovered) {
            fallback.shift = shift;
            leastCovered = covered;
        }
    }
    return fallback;
}
