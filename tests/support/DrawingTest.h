#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "support/EngineTest.h"

/// A pixel's colour, from 0 to 255.
struct Rgb {
    int r, g, b;

    Rgb(int r, int g, int b) : r(r), g(g), b(b) {}
    Rgb(const Bitmap& picture, const Vec2i& point)
        : Rgb(picture.At(point)[0], picture.At(point)[1], picture.At(point)[2])
    {
    }

    bool operator==(const Rgb&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Rgb& color)
    {
        return out << color.r << ' ' << color.g << ' ' << color.b;
    }
};

/// An engine whose scene can be drawn, offscreen.
class DrawingTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        renderer.emplace(window);
    }

    /// The colour in which the picture shows that point of the world.
    static Rgb At(const Bitmap& picture, const Vec3& worldPoint)
    {
        return {picture, Vec2i{Camera::Main()->WorldToScreenPoint(worldPoint)}};
    }

    Window window{{.offscreen = true}};
    std::optional<Renderer> renderer;
};
