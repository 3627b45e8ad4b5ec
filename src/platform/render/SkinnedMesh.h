#pragma once

#include "platform/scene/Object.h"

/// One mesh whose parts follow the objects in `bones`. Any entry may be replaced, or be none.
class SkinnedMesh final : public Component {
public:
    std::vector<Ref<Object>> bones;
};
