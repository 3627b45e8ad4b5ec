#pragma once

#include "platform/scene/Object.h"

class Level;

/// One circle of the underworld: its name, and the templates of its levels in the order of play.
class LevelCircle final : public Component {
public:
    std::string circleName; ///< A key of the system texts.
    std::vector<Ref<Level>> levelCollection;

    DATA_FIELDS(circleName, levelCollection)
};
