#pragma once

#include "platform/scene/Object.h"

class Equipment;

// The cards that offer a purchase and the HUD that pays for it ask the same questions here, so a press that comes twice
// or too late finds nothing left to buy.

/// What the wallet holds of a currency.
int Balance(int currency);

/// One entry of a cost, as it is charged.
int ScaledCost(int amount, float factor);

bool IsAtTopRank(const Equipment& item);
float UpgradeCostFactor(const Equipment& item);

/// What the item's next rank costs of a currency.
int UpgradePrice(const Equipment& item, int currency);
bool CanAffordUpgrade(const Equipment& item);

/// The upgrade is running, and not about to end by itself.
bool CanRush(const Equipment& item);
int RushPrice(const Equipment& item);

/// Locked, and to be had for gems.
bool IsForSale(const Equipment& outfit);
