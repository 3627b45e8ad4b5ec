/*
 * Takes glances at a fight and hands them out late. Glance gathers foes, shots and zones into a
 * View, NoteFoe gets velocities by comparing with the glance before, and Look queues the result
 * and returns an older one. Threats carry absolute times, so they still hold when the view is read
 * later.
 */
#include "autopilot/Sight.h"

#include "combat/Character.h"
#include "combat/EffectZone.h"
#include "combat/HitBox.h"
#include "combat/Projectile.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace {

constexpr float searchRadius = 50; ///< The whole of a room.
constexpr float viewRadius = 16;
constexpr float hazardRadius = 8;
constexpr float hazardTime = 2;
constexpr float clockSlack = 0.001f;

void NoteShot(const Object& object, const Character& hero, View& view)
{
    const Ref<Projectile> shot = object.Get<Projectile>();
    if (shot && shot->owner && shot->owner->faction != hero.faction)
        ForeseeShot(*shot, view.threats);
}

void NoteFoe(const Character& foe, const Character& hero, const View& before, View& view)
{
    SeenFoe seen{.serial = foe.Serial(),
                 .feet = Feet(foe),
                 .facing = foe.charObj->Forward(),
                 .radius = foe.controllerObj->WorldShape().radius,
                 .guarding = foe.isBlocking(),
                 .boss = foe.isBoss,
                 .minion = foe.isMinion};
    const auto earlier = std::ranges::find(before.foes, seen.serial, &SeenFoe::serial);
    // A foe not in the last glance has no velocity yet, and two glances at the same moment would
    // divide by zero.
    if (earlier != before.foes.end() && view.time > before.time)
        seen.velocity = WithY(seen.feet - earlier->feet, 0) / (view.time - before.time);
    view.foes.push_back(seen);

    if (Distance(foe.object->Position(), hero.object->Position()) > viewRadius)
        return;
    ForeseeWindUp(foe, view.threats);
    // Shots that hang on the cast point are not scene roots, so the loop over the roots in Glance
    // would miss them.
    for (const Object& attached : foe.castPoint->Children())
        NoteShot(attached, hero, view);
}

View Glance(const Character& hero, const View& before)
{
    View view{.time = Time::Now()};
    const Vec3 position = hero.object->Position();
    for (const Ref<Object>& found : Physics::OverlapSphere(position, searchRadius, {Layer::HitBox})) {
        const Ref<HitBox> hitBox = found->Get<HitBox>();
        const Ref<Character> foe = hitBox ? hitBox->owner : Ref<Character>{};
        // The search finds hit boxes, and several may belong to one foe, so its serial is checked
        // to list it once.
        if (foe && foe->active && !foe->dead && foe->faction != hero.faction &&
            std::ranges::count(view.foes, foe->Serial(), &SeenFoe::serial) == 0)
            NoteFoe(*foe, hero, before, view);
    }
    for (const Object& root : Scene::Get().Roots())
        NoteShot(root, hero, view);
    for (const Ref<Object>& zone : Physics::OverlapSphere(position, hazardRadius, {Layer::Zone}))
        if (zone->Get<EffectZone>())
            view.threats.push_back({zone->Get<Collider>()->WorldShape(), {}, view.time, view.time + hazardTime});
    return view;
}

} // namespace

Vec3 Feet(const Character& character)
{
    const Convex body = character.controllerObj->WorldShape();
    return body.center - Axis::up * body.Reach(Axis::up);
}

const View& Sight::Look(const Character& hero)
{
    glances.push_back(Glance(hero, glances.back()));
    // The newest glance is dated now and cannot pass this test, so two remain and glances[1] is
    // valid. With a glance every 0.1 seconds up to 1.3, the one from 1.0 is returned. Until one is
    // old enough, it is the empty View from the start.
    while (glances[1].time <= Time::Now() - reactionTime + clockSlack)
        glances.pop_front();
    return glances.front();
}
