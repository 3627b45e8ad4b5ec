/*
 * Registers twelve component types with the caller's registry, pairing each class, given as a
 * template argument, with a name written out as a string. It keeps no state of its own.
 */
#include "core/CoreComponents.h"

#include "combat/Influence.h"
#include "combat/PassiveSkill.h"
#include "combat/Skill.h"
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/Localization.h"
#include "core/LocalizationManager.h"
#include "core/LocalizationStringCollection.h"
#include "core/LootTable.h"
#include "core/MusicManager.h"
#include "core/MusicTrack.h"
#include "core/Overload.h"
#include "core/ResourceList.h"
#include "core/StatList.h"
#include "core/TimeManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "world/DialogSet.h"

void RegisterCoreComponents(ComponentRegistry& registry)
{
    // The string is independent of the C++ identifier: renaming a class leaves its registered name
    // as it was, while editing the literal changes the name that the registry is given.
    registry.Add<Equipment>("Equipment");
    registry.Add<GameData>("GameData");
    registry.Add<Localization>("Localization");
    registry.Add<LocalizationManager>("LocalizationManager");
    registry.Add<LocalizationStringCollection>("LocalizationStringCollection");
    registry.Add<LootTable>("LootTable");
    registry.Add<MusicManager>("MusicManager");
    registry.Add<MusicTrack>("MusicTrack");
    registry.Add<Overload>("Overload");
    registry.Add<ResourceList>("ResourceList");
    registry.Add<StatList>("StatList");
    registry.Add<TimeManager>("TimeManager");
}
