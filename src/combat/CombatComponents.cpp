/*
 * Ties the combat component types to text names in one registry.
 */
#include "combat/CombatComponents.h"

#include "combat/Action.h"
#include "combat/Character.h"
#include "combat/ClothObject.h"
#include "combat/EffectZone.h"
#include "combat/HitBox.h"
#include "combat/Influence.h"
#include "combat/LootNumber.h"
#include "combat/Model.h"
#include "combat/ObjectShaker.h"
#include "combat/PassiveSkill.h"
#include "combat/Projectile.h"
#include "combat/Skill.h"
#include "combat/SpecialFx.h"
#include "combat/TargetHpView.h"
#include "core/StatList.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Text.h"

// Add is a template on the component class, which calls for the class headers here, while callers
// get by with a forward declaration of the registry. A further component type needs a line of its
// own, under a name not used by another.
void RegisterCombatComponents(ComponentRegistry& registry)
{
    registry.Add<Action>("Action");
    registry.Add<Character>("Character");
    registry.Add<ClothObject>("ClothObject");
    registry.Add<DamageNumber>("DamageNumber");
    registry.Add<EffectZone>("EffectZone");
    registry.Add<HitBox>("HitBox");
    registry.Add<Influence>("Influence");
    registry.Add<LootNumber>("LootNumber");
    registry.Add<Model>("Model");
    registry.Add<ObjectShaker>("ObjectShaker");
    registry.Add<PassiveSkill>("PassiveSkill");
    registry.Add<Projectile>("Projectile");
    registry.Add<Skill>("Skill");
    registry.Add<SpecialFx>("SpecialFx");
    registry.Add<TargetHpView>("TargetHpView");
}
