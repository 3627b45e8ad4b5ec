#pragma once

#include "platform/render/Gl.h"
#include "platform/ui/DrawList.h"

#include <map>

/// Draws the widgets' draw list, and keeps GL's copies of its textures up to date.
class WidgetPass {
public:
    WidgetPass();

    /// Asks the widgets for this frame's triangles.
    const DrawList& Build(const Mat4* viewProjection);

    /// Stretches the screen over the current target, which is of that size.
    void Draw(const std::vector<WidgetBatch>& batches, const Vec2i& targetSize);

private:
    void Upload(const std::shared_ptr<WidgetTexture>& texture);

    DrawList list;
    std::map<std::weak_ptr<WidgetTexture>, GlTexture, std::owner_less<>> textures;
    GlProgram pictured{"widget", "widget", 0};
    GlProgram plain{"widget", "widget", 1};
    GlStream stream;
};
