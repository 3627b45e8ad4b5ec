/*
 * Turns the widgets of one frame into triangles. BuildDrawList empties the list and runs a pass
 * for each canvas space, and each pass sorts its canvases back to front and walks the objects
 * under them. Matrix and brush go down the tree by value, so that a scale, a fade or a clip
 * reaches what lies below a widget but not its siblings. The passes share one vertex array and
 * keep their batches apart.
 */
#include "platform/ui/DrawList.h"

#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/OnScreenControls.h"
#include "platform/ui/Opacity.h"
#include "platform/ui/Painter.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace {

constexpr float heldScale = 0.95f;
constexpr float heldBrightness = 0.8f;
constexpr float hoverGlow = 0.3f;
constexpr Color indicatorColor{0.91f, 0.7f, 0.35f, 0.55f};

// Keeps where the object's origin and its x and y axes land, which is enough for a flat widget as
// long as nothing has to be divided by w. That is why the camera must be orthographic.
Projection ProjectionOf(const Object& widget, const Mat4& toPixels)
{
    const Mat4& pose = widget.Matrix();
    return {toPixels * pose[3], toPixels * pose[0], toPixels * pose[1]};
}

/// Shows a button as held or hovered, without touching its object.
void ApplyFeedback(const Object& widget, const Box& bounds, Ref<Pressable> hovered, Mat4& toPixels, Brush& brush)
{
    Ref<Pressable> pressable = widget.Get<OnScreenButton>();
    if (const Ref<Button> button = widget.Get<Button>(); button && button->feedback)
        pressable = button;
    if (!pressable || !pressable->IsRunning())
        return;

    // A backdrop that closes a window is a button too, but must not flinch.
    if (bounds.Size().x >= Canvas::smallestSize.x)
        return;

    if (pressable->IsHeld()) {
        const Vec3 middle = widget.ToWorld({bounds.Center(), 0});
        // Scales about the middle: with the middle at x = 100 the offset is 100 * 0.05 = 5, and 5
        // + 0.95 * 100 is 100 again. Multiplied on the right, it acts in the world, before the
        // projection.
        toPixels *= ComposeMatrix(middle * (1 - heldScale), {}, Vec3{heldScale});
        brush.brightness = heldBrightness;
    } else if (hovered == pressable) {
        brush.glow = hoverGlow;
    }
}

void PaintTree(Painter& painter, Ref<Pressable> hovered, const Object& widget, const Box& parentBounds, Mat4 toPixels,
               Brush brush)
{
    if (const Ref<Opacity> opacity = widget.Get<Opacity>(); opacity && opacity->IsEnabled())
        brush.opacity *= Clamp01(opacity->value);
    if (brush.opacity <= 0)
        return;
    const Box bounds = BoundsOf(widget, parentBounds);
    ApplyFeedback(widget, bounds, hovered, toPixels, brush);
    const Projection projection = ProjectionOf(widget, toPixels);

    if (const Ref<Image> image = widget.Get<Image>(); image && image->IsRunning())
        painter.Paint(*image, bounds, projection, brush);
    if (const Ref<Text> text = widget.Get<Text>(); text && text->IsRunning())
        Scene::Guard(*text, [&] { painter.Paint(*text, bounds, projection, brush); });

    const Ref<ScrollList> list = widget.Get<ScrollList>();
    // Done only after the list's own image and text, which keep the clip from above. The children
    // and the indicator are cut to the list's box.
    if (list)
        brush.clip = brush.clip.Intersection(bounds.Around(projection));
    if (brush.clip.IsEmpty())
        return;
    // A canvas further down is gathered by CanvasesOf and painted from there, so going into it
    // here could draw it twice.
    for (const Object& child : widget.Children())
        if (child.IsActive() && !child.Get<Canvas>())
            PaintTree(painter, hovered, child, bounds, toPixels, brush);
    if (list)
        painter.Fill(list->Indicator(), indicatorColor, projection, brush);
}

/// Back to front.
std::vector<const Canvas*> CanvasesOf(CanvasSpace space, const Mat4& toPixels, const Box& screen)
{
    // No bar or number reaches half a screen away from its canvas.
    const Box nearScreen{screen.At(Vec2{-0.5f}), screen.At(Vec2{1.5f})};
    const auto place = [&](const Canvas* canvas) { return toPixels * Vec4{canvas->object->Position(), 1}; };

    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : Widgets::Get().canvases.All())
        if (canvas->space == space && !canvas->crowdedOut &&
            (space != CanvasSpace::World || nearScreen.Contains(place(canvas))))
            canvases.push_back(canvas);
    // At equal order, a larger projected z comes first in the world. Other ties stay as the
    // canvases were listed, so they do not swap between frames for want of a rule.
    std::ranges::stable_sort(canvases, {}, [&](const Canvas* canvas) {
        return std::pair{canvas->order, space == CanvasSpace::World ? -place(canvas).z : 0};
    });
    return canvases;
}

} // namespace

void BuildDrawList(DrawList& list, const Mat4* viewProjection)
{
    Atlas& atlas = Scene::Shared<Atlas>();
    atlas.BeginFrame();
    list.vertices.clear();
    for (auto* batches : {&list.behind, &list.world, &list.screen})
        batches->clear();

    const Box screen{{}, Application::Get().screenSize};
    const Ref<Pressable> hovered = Widgets::Get().Hovered();
    const auto paintPass = [&](CanvasSpace space, const Mat4& toPixels, std::vector<WidgetBatch>& batches) {
        Painter painter{atlas, list.vertices, batches};
        for (const Canvas* canvas : CanvasesOf(space, toPixels, screen)) {
            const float magnify = canvas->magnify;
            const Vec3 origin{Vec2{toPixels * Vec4{canvas->object->Position(), 1}}, 0};
            const Vec3 shift = Vec3{canvas->shift * Canvas::PixelsPerUnit(), 0} + origin * (1 - magnify);
            // A point p goes to p * magnify + origin * (1 - magnify) + shift, so the canvas grows
            // about its own origin: at x = 400 and magnify 1.5, 600 - 200 is 400 again.
            const Mat4 placed = ComposeMatrix(shift, {}, Vec3{magnify, magnify, 1}) * toPixels;
            PaintTree(painter, hovered, *canvas->object, {}, placed, {.clip = screen, .opacity = canvas->opacity});
        }
    };

    const Vec3 middle{screen.Center(), 0};
    const Mat4 canvasToPixels = ComposeMatrix(middle, {}, Vec3{Canvas::PixelsPerUnit()});
    paintPass(CanvasSpace::Behind, canvasToPixels, list.behind);
    // The projected world runs from -1 to 1, so half the screen is both scale and offset: on 1920
    // pixels, -1 goes to 960 - 960 = 0 and 1 to 1920.
    if (viewProjection)
        paintPass(CanvasSpace::World, ComposeMatrix(middle, {}, {middle.x, middle.y, 1}) * *viewProjection, list.world);
    paintPass(CanvasSpace::Screen, canvasToPixels, list.screen);
}
