#pragma once

#include "platform/math/Math.h"

/// Implemented by a component whose colour a clip may key: a mesh, an image, a text.
class Tintable {
public:
    virtual Color& Tint() = 0;

protected:
    ~Tintable() = default;
};
