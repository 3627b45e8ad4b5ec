#pragma once

#include "platform/render/PostContext.h"
#include "platform/render/PostEffect.h"

/// Rebuilds the picture from small tiles, each a tinted copy of a sprite in the colour of what it covers.
class Chunkyv2 final : public PostEffect {
public:
    PostTexture SprTex; ///< Without it the effect does nothing.
    ::Color Color = opaqueWhite;

    DATA_FIELDS(SprTex, Color)

    std::optional<Vec2> SourceSize(const Camera& camera) const override;
    void Render(PostContext& context) const override;
};

/// Draws a `Chunkyv2`.
struct Chunkyv2Renderer {
    const Chunkyv2& settings;

    void Render(PostContext& context) const;
};
