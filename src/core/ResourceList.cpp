/*
 * Maps a currency index to one of four private amounts through a table of member pointers, which
 * reading and writing share, so both apply the same bounds check.
 */
#include "core/ResourceList.h"

#include "core/Numbers.h"

int ResourceList::*ResourceList::Amount(int index)
{
    // The order fixes which index means which amount: 0 is premium, 3 is bloodstone.
    static constexpr std::array amounts{&ResourceList::premium, &ResourceList::coin, &ResourceList::elementium,
                                        &ResourceList::bloodstone};
    return index >= 0 && index < std::ssize(amounts) ? amounts[index] : nullptr;
}

int ResourceList::Get(int index) const
{
    const auto amount = Amount(index);
    return amount ? this->*amount : 0;
}

void ResourceList::Modify(int index, int value, bool rewrite)
{
    if (const auto amount = Amount(index))
        this->*amount = rewrite ? value : SaturatingAdd(this->*amount, value);
}

void ResourceList::Reset()
{
    premium = coin = elementium = bloodstone = 0;
}
