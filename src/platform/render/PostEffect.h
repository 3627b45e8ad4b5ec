#pragma once

#include "platform/scene/Object.h"

#include <optional>

class Camera;
class PostContext;

/// While it is running, the effects on its object are applied to the picture of the world, in their order.
class PostVolume final : public Component {};

/// The settings of a full-screen effect. It counts while it is enabled and on the object of a `PostVolume`.
class PostEffect : public Component {
public:
    /// The size of the source beyond which the effect's result gains nothing. The world is drawn no larger.
    virtual std::optional<Vec2> SourceSize([[maybe_unused]] const Camera& camera) const { return {}; }

    /// An effect that blits nothing leaves the picture as it is.
    virtual void Render(PostContext& context) const = 0;
};
