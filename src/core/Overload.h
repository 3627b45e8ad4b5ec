#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Sprite.h"

class StatList;

/// A run modifier. Its stats are the `StatList` on the same object.
class Overload final : public Component {
public:
    Sprite icon;
    std::string overloadName;    ///< Key among the names. Two modifiers with one key count as the same.
    std::string overloadSpecial; ///< Key among the system strings, or empty.
    std::string specialTrigger;  ///< An effect that fires once: "addRuneCharge".
    bool stack = false;          ///< A further copy raises the held one's rank.
    bool unique = false;         ///< A held copy blocks further ones.
    bool multiplicative = false; ///< Its stats join after the percent ratings have been applied.
    int rank = 0;                ///< Extra stacks.
    bool triggered = false;
    bool permanent = false; ///< Survives the clean-up between runs.

    Ref<StatList> GetStats();

    DATA_FIELDS(icon, overloadName, overloadSpecial, specialTrigger, stack, unique, multiplicative, rank, permanent)

private:
    void OnCreate() override { GetStats(); }
    void OnStart() override { rank = 0; }

    Ref<StatList> stats;
};
