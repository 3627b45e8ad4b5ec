#pragma once

#include "platform/animation/Tintable.h"
#include "platform/render/ShapeModel.h"
#include "platform/scene/Object.h"

/// One mesh whose parts follow the objects in `bones`. Any entry may be replaced, or be none, which hides its part.
class SkinnedMesh final : public Component, public Tintable {
public:
    ShapeModel shapes;
    Ref<Object> skeleton;           ///< The bones are looked for below it; below the mesh's own object when none.
    std::vector<Ref<Object>> bones; ///< Those that the shapes name, then any others that the data lists.
    Color tint = opaqueWhite;
    float opacity = 1;
    float rim = 1;
    bool additive = false;

    DATA_FIELDS(shapes, skeleton, bones, tint, opacity, rim, additive)

    void ReadData(const DataNode& node, DataReader& reader);
    Color& Tint() override { return tint; }
};
