#pragma once

#include "platform/scene/Object.h"

class ResourceUnit;

/// Keeps one counter for each currency in step with the wallet.
class ResourceView final : public Component {
public:
    std::vector<Ref<ResourceUnit>> resUnit;

    DATA_FIELDS(resUnit)

private:
    void OnStart() override { ShowWallet(); }
    void OnFrame() override { ShowWallet(); }

    void ShowWallet();
};
