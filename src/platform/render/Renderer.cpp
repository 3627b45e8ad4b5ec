/*
 * Draws a frame through the main camera, or the widgets alone when there is none. With a camera,
 * the visible components are gathered, the widget list is built and the world painted. The world
 * then goes into a target of its own, which the post pass takes to the screen with the effects,
 * and the remaining widgets are laid over it. `Passes` owns the GL objects of every pass, so they
 * live as long as the renderer.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/PostPass.h"
#include "platform/render/WidgetPass.h"
#include "platform/render/WorldPass.h"
#include "platform/scene/Application.h"

namespace {

/// The size at which the world is drawn: no finer than the first effect can show.
Vec2i WorldSize(const Visuals& visuals, const Camera& camera, const Vec2i& screen)
{
    // Only the first effect is asked. On a screen of 1920 by 1080, a wish for 0.3 by 5000 becomes
    // 1 by 1080, so the target is neither empty nor larger than the screen.
    const auto wanted = visuals.effects.empty() ? std::nullopt : visuals.effects.front()->SourceSize(camera);
    return wanted ? Vec2i{glm::clamp(glm::round(*wanted), Vec2{1}, Vec2{screen})} : screen;
}

void Clear(const Color& color)
{
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

} // namespace

struct Renderer::Passes {
    void DrawWithoutWorld(const DrawList& list, const Color& background, const Vec2i& screen)
    {
        BeginWindowTarget(screen);
        Clear(background);
        for (const auto* batches : {&list.behind, &list.world, &list.screen})
            widgets.Draw(*batches, screen);
    }

    void DrawThrough(const Camera& camera, const Vec2i& screen)
    {
        const Visuals visuals = Visuals::Gather();
        const Vec2i worldSize = WorldSize(visuals, camera, screen);
        const CameraView view{camera, worldSize};
        const Mat4 viewProjection = view.WorldToClip();
        // This refers to the widget pass's own list, which the next `Build` overwrites.
        const DrawList& list = widgets.Build(&viewProjection);
        const Color background = visuals.atmosphere ? visuals.atmosphere->fog : camera.background;

        world.Paint(view, visuals);
        // One effect is enough to need the world target, even with no triangles to show.
        if (world.TriangleCount() == 0 && visuals.effects.empty()) {
            DrawWithoutWorld(list, background, screen);
            return;
        }

        worldTarget.Begin(worldSize);
        Clear(background);
        // These widgets lie in the world target, so the effects change them too. The other two
        // lists are drawn after the post pass, untouched by effects and at the full size of the
        // screen.
        widgets.Draw(list.behind, worldSize);
        world.Draw(view);

        PostContext context{camera};
        for (const PostEffect* effect : visuals.effects)
            effect->Render(context);
        post.Draw(worldTarget, context, screen);

        widgets.Draw(list.world, screen);
        widgets.Draw(list.screen, screen);
    }

    GlTarget worldTarget{true};
    WorldPass world;
    PostPass post;
    WidgetPass widgets;
};

Renderer::Renderer(const Window&) : passes(std::make_unique<Passes>())
{
    glDisable(GL_DITHER);
    // `WidgetPass::Draw` turns blending on but chooses no function, so it relies on this one.
    // Colours must come multiplied by their alpha: half-clear white is 0.5 in all four channels.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() = default;

void Renderer::Draw()
{
    const Vec2i screen = Application::Get().screenSize;
    if (const Ref<Camera> camera = Camera::Main())
        passes->DrawThrough(*camera, screen);
    else
        passes->DrawWithoutWorld(passes->widgets.Build(nullptr), {}, screen);
}

Bitmap Renderer::Screenshot()
{
    Draw();

    const Vec2i size = Application::Get().screenSize;
    Bitmap picture{size, std::vector<Bitmap::Pixel>(size.x * size.y)};
    // At four bytes a pixel, rows meet GL's default alignment of 4 and follow each other without
    // gaps.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

    // GL's rows run upward.
    const auto row = [&](int y) { return picture.pixels.begin() + y * size.x; };
    // Of five rows, 0 swaps with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    // The picture is opaque, whatever alpha the drawing left behind.
    for (Bitmap::Pixel& pixel : picture.pixels)
        pixel.back() = 255;
    return picture;
}

size_t Renderer::TriangleCount() const
{
    return passes->world.TriangleCount();
}
