/*
 * Helpers that combat code shares for showing things: they read templates ahead, copy them into
 * the world, lay markers on the floor and face the camera. The camera helpers go through
 * GameSystem, whose instance and data must exist by then.
 */
#include "combat/Effects.h"

#include "combat/SpecialFx.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "platform/content/Content.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Random.h"

void PreloadCombatTemplates()
{
    Content::Load(hpViewTemplate);
    for (const std::string_view folder : {"SpecialFX", "Prefabs/Influences"})
        for (const std::string& path : Content::List(folder, ".yaml"))
            Content::Load(path);
}

Ref<Object> PlaceEffect(Ref<Object> effect, const Vec3& position, const Quat& rotation, Ref<Object> parent)
{
    if (!effect)
        return {};
    const Ref<Object> copy = Instantiate(effect, position, rotation);
    copy->SetParent(parent);
    return copy;
}

Ref<Object> PlaceEffect(Ref<SpecialFx> effect, const Vec3& position, const Quat& rotation, Ref<Object> parent)
{
    // A null effect has no object to read, so it is caught before the other overload can check.
    return effect ? PlaceEffect(effect->object, position, rotation, parent) : Ref<Object>{};
}

void DropOntoFloor(Object& marker, float clearance)
{
    constexpr float reach = 10;
    // The ray follows the marker's own down, but the lift follows the world's up: a floor at
    // height 2 with clearance 0.15 gives 2.15. Without a hit the marker stays put.
    if (const auto floor = Physics::Raycast({marker.Position(), -marker.Up()}, reach, {Layer::Structure}))
        marker.SetPosition(floor->point + Axis::up * clearance);
}

Vec3 TowardCamera(const Vec3& point, float distance)
{
    return point + GameSystem::Instance()->GetHitVector(point, distance);
}

Quat CameraRotation()
{
    return GameSystem::Instance()->GetData()->cameraVector->Rotation();
}

RandomStream& CosmeticRandom()
{
    // A stream of its own, so that draws for looks do not shift the numbers of another stream.
    struct Cosmetics {
        RandomStream stream{1};
    };
    return Scene::Shared<Cosmetics>().stream;
}
