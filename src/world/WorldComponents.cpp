/*
 * Fills a component registry with the world's component types, pairing each C++ type with the text
 * it is registered under. The one function keeps no state, so its whole effect lands in the
 * registry that the caller passes in. Each text repeats the class name exactly.
 */
#include "world/WorldComponents.h"

#include "combat/Character.h"
#include "combat/SpecialFx.h"
#include "core/Overload.h"
#include "platform/content/ComponentRegistry.h"
#include "world/DialogObj.h"
#include "world/DialogSet.h"
#include "world/ExitMarker.h"
#include "world/FightScene.h"
#include "world/Intellects/TestBotIntellect.h"
#include "world/Level.h"
#include "world/LevelCircle.h"
#include "world/LevelManager.h"
#include "world/LootPoint.h"
#include "world/LootProjectile.h"
#include "world/NpcSystem.h"
#include "world/Room.h"
#include "world/Scenery.h"
#include "world/TriggerZone.h"
#include "world/Waypoint.h"

void RegisterWorldComponents(ComponentRegistry& registry)
{
    // The entries stand in alphabetical order, which makes a missing or doubled one easy to spot
    // when a component is added.
    registry.Add<DecorationObject>("DecorationObject");
    registry.Add<DialogObj>("DialogObj");
    registry.Add<DialogSet>("DialogSet");
    registry.Add<ExitMarker>("ExitMarker");
    registry.Add<FightScene>("FightScene");
    registry.Add<GrassBehavior>("GrassBehavior");
    registry.Add<Level>("Level");
    registry.Add<LevelCircle>("LevelCircle");
    registry.Add<LevelManager>("LevelManager");
    registry.Add<LootPoint>("LootPoint");
    registry.Add<LootProjectile>("LootProjectile");
    registry.Add<NpcSystem>("NpcSystem");
    registry.Add<Room>("Room");
    registry.Add<TestBotIntellect>("TestBotIntellect");
    registry.Add<TriggerZone>("TriggerZone");
    registry.Add<Waypoint>("Waypoint");
}
