/*
 * Rebuilds a price display on each call, with one counter for each currency whose listed cost is
 * above zero.
 */
#include "interface/CostView.h"

#include "core/ResourceList.h"
#include "interface/Prices.h"
#include "interface/ResourceUnit.h"

void CostView::SetCost(const ResourceList& resourceList, float costMod)
{
    DestroyChildren(content);
    for (int currency = 0; currency < resourceList.GetLength(); ++currency) {
        if (resourceList.Get(currency) <= 0)
            continue;
        // The scaled amount is both what is shown and what the balance is tested against.
        const int amount = ScaledCost(resourceList.Get(currency), costMod);
        Instantiate(resUnit, content)->SetValue(currency, amount, Balance(currency) >= amount);
    }
}
