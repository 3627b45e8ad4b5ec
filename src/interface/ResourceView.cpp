/*
 * Pushes each balance to its counter; a counter's position in `resUnit` is its currency.
 */
#include "interface/ResourceView.h"

#include "interface/Prices.h"
#include "interface/ResourceUnit.h"

void ResourceView::ShowWallet()
{
    for (int currency = 0; currency < std::ssize(resUnit); ++currency)
        resUnit[currency]->SetValue(currency, Balance(currency), true);
}
