#pragma once

#include "core/Enums.h"
#include "platform/scene/Object.h"

/// An amount of each `Currency`: the player's wallet, or a price. An index that is no currency reads as 0 and cannot be
/// written.
class ResourceList final : public Component {
public:
    int Get(int index) const;

    /// Adds the value, or with `rewrite` puts it in the amount's place. The amount may go below zero.
    void Modify(int index, int value, bool rewrite);

    int GetLength() const { return Currency::Count; }
    void Reset();

    DATA_FIELDS(premium, coin, elementium, bloodstone)

private:
    /// Null for an index that is no currency.
    static int ResourceList::*Amount(int index);

    int premium = 0;
    int coin = 0;
    int elementium = 0;
    int bloodstone = 0;
};
