#include "tour/LayoutCheck.h"

#include "harness/Hands.h"
#include "interface/AchievementElement.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

#include <fmt/format.h>

namespace {

// In canvas units
constexpr float smallestLetters = 14;
constexpr float smallestTarget = 64;
constexpr float tolerance = 0.5f;

constexpr float faintestText = 0.1f;
constexpr float faintestCover = 0.5f;
constexpr Box everywhere{Vec2{-1e6f}, Vec2{1e6f}};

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

} // namespace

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
