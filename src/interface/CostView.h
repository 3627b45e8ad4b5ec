#pragma once

#include "platform/scene/Object.h"

class ResourceList;
class ResourceUnit;

/// A price, as one counter for each currency that it asks for.
class CostView final : public Component {
public:
    Ref<ResourceUnit> resUnit;
    Ref<Object> content;

    DATA_FIELDS(resUnit, content)

    void SetCost(const ResourceList& resourceList, float costMod);
};
