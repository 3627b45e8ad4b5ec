/*
 * Reads an action's fields from data, then bounds the loaded projectileCount at 100; checking
 * earlier would see only its default.
 */
#include "combat/Action.h"

#include "combat/Projectile.h"
#include "combat/SpecialFx.h"
#include "platform/content/DataReader.h"
#include "platform/content/RequireAtMost.h"

namespace {

constexpr int mostShotsInVolley = 100;

} // namespace

void Action::ReadData(const DataNode& node, DataReader& reader)
{
    reader.ReadFields(*this, node);
    RequireAtMost(node, "projectileCount", projectileCount, mostShotsInVolley);
}
