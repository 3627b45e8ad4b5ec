#pragma once

#include "platform/scene/Object.h"

/// Makes the skinned mesh of a garment follow the bones of the same names in its wearer's.
class ClothObject final : public Component {
public:
    Ref<Object> target; ///< Carries the wearer's skinned mesh.

    DATA_FIELDS(target)

private:
    void OnStart() override;
};
