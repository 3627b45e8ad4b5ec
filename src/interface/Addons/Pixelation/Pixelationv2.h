#pragma once

#include "platform/render/PostEffect.h"

/// Divides the screen into square blocks of one colour each.
class Pixelationv2 final : public PostEffect {
public:
    float BlockCount = 128; ///< Across the width of the screen.

    DATA_FIELDS(BlockCount)

    std::optional<Vec2> SourceSize(const Camera& camera) const override;
    void Render(PostContext& context) const override;
};

/// Draws a `Pixelationv2`.
struct Pixelationv2Renderer {
    const Pixelationv2& settings;

    void Render(PostContext& context) const;
};
