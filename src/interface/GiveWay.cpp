#include "interface/GiveWay.h"

#include "combat/Character.h"
#include "combat/EffectZone.h"
#include "combat/Projectile.h"
#include "core/GameSystem.h"
#include "interface/WorldLabels.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Convex.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Opacity.h"
#include "world/ExitMarker.h"

namespace {

/// A foe or a danger counts as hidden once this much of it is, seen as a grid of points across it.
constexpr float hiddenShare = 1.0f / 3;
constexpr int gridSide = 4;
constexpr float shotRadius = 0.5f; ///< For a shot that has no collider of its own.
constexpr int lookFrames = 2;
constexpr int measureFrames = 4;
/// Beyond the view's corners, for a tall foe whose feet are out of sight and its head in it.
constexpr float viewMargin = 4;

Box OnCanvas(const BoundingBox& bounds, const Mat4& worldToCanvas)
{
    Box box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec2 seen{worldToCanvas * Vec4{point, 1}};
        box = {glm::min(box.min, seen), glm::max(box.max, seen)};
    }
    return box;
}

/// A ground marker is a shape of radius 1 about its origin, or a lane 1 wide and 1 long from it, scaled by its object:
/// the square of side 2 holds either.
BoundingBox MarkerBounds(const Object& marker)
{
    BoundingBox bounds{Vec3{std::numeric_limits<float>::max()}, Vec3{std::numeric_limits<float>::lowest()}};
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
        const Vec3 point = marker.ToWorld({corner.x, 0, corner.y});
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

BoundingBox ShotBounds(const Object& shot)
{
    if (const Ref<Collider> collider = shot.Get<Collider>())
        return collider->WorldShape().Bounds();
    return {shot.Position() - shotRadius, shot.Position() + shotRadius};
}

float Feet(const Character& character)
{
    if (!character.controllerObj)
        return character.object->Position().y;
    const Convex body = character.controllerObj->WorldShape();
    return body.center.y - body.Reach(Axis::up);
}

/// What is drawn of a damage zone is on the floor. Its trigger rises well above it, and would seem to reach farther up
/// the screen than the player sees it.
BoundingBox Footprint(BoundingBox bounds, float floor)
{
    bounds.min.y = bounds.max.y = std::clamp(floor, bounds.min.y, bounds.max.y);
    return bounds;
}

bool IsShown(const Ref<Object>& object)
{
    return object && object->IsActiveInScene();
}

/// The middle of what the camera sees, at the hero's height.
Vec3 ViewMiddle(const Camera& camera, const Character& hero)
{
    // The view is orthographic, so its middle lies along the camera's own axis.
    const Vec3 eye = camera.object->Position();
    const Vec3 forward = camera.object->Forward();
    const Vec3 feet = hero.object->Position();
    if (std::abs(forward.y) < 1e-3f)
        return feet;
    return eye + forward * ((feet.y - eye.y) / forward.y);
}

bool IsHidden(const Box& box, const std::vector<Box>& pieces)
{
    const Box shown = box.Intersection(Canvas::ScreenBounds());
    if (shown.IsEmpty())
        return false;
    std::vector<Box> over;
    for (const Box& piece : pieces)
        if (!piece.Intersection(shown).IsEmpty())
            over.push_back(piece);
    if (over.empty())
        return false;

    int hidden = 0;
    for (int x = 0; x < gridSide; ++x)
        for (int y = 0; y < gridSide; ++y) {
            const Vec2 point =
                shown.At((Vec2{static_cast<float>(x), static_cast<float>(y)} + 0.5f) / static_cast<float>(gridSide));
            hidden += std::ranges::any_of(over, [&](const Box& piece) { return piece.Contains(point); });
        }
    return hidden >= hiddenShare * gridSide * gridSide;
}

} // namespace

void GiveWay::OnStart()
{
    const auto among = [](const std::vector<Ref<Object>>& list, const Ref<Object>& panel) {
        return std::ranges::find(list, panel) != list.end();
    };
    states.resize(panels.size());
    for (size_t i = 0; i < panels.size(); ++i) {
        states[i].steady = among(steady, panels[i]);
        states[i].clickedThrough = among(clickThrough, panels[i]);
        if (panels[i] && !states[i].steady && !panels[i]->Get<Opacity>())
            panels[i]->Add<Opacity>();
    }
    // A sign is moved off whatever piece its margin would touch, unless the panel gives way to it.
    if (const Ref<WorldLabels> labels = object->Get<WorldLabels>())
        margin = labels->margin;
}

void GiveWay::OnFrame()
{
    // What lies under the panels is looked for in one frame of two, and each panel measured in one of four: that is
    // soon enough for panels that hardly move and take several frames to fade.
    ++frame;
    const bool looking = frame % lookFrames == 0;
    const Ref<Character> hero = GameSystem::Instance()->GetPlayerCharacter();
    const Ref<Camera> camera = Camera::Main();
    const std::vector<Sighting> sightings = looking && hero && camera && std::ranges::any_of(panels, IsShown)
                                                ? WhatMatters(*camera, *hero)
                                                : std::vector<Sighting>{};

    const float step = Time::UnscaledDelta();
    for (size_t i = 0; i < panels.size(); ++i) {
        State& state = states[i];
        const Ref<Opacity> opacity = panels[i] && !state.steady ? panels[i]->Get<Opacity>() : Ref<Opacity>{};
        if (!opacity)
            continue;
        if (!panels[i]->IsActiveInScene()) {
            state = {.steady = state.steady, .clickedThrough = state.clickedThrough};
            opacity->value = 1;
            continue;
        }
        if (!std::exchange(state.shown, true) || (frame + static_cast<int>(i)) % measureFrames == 0)
            Measure(*panels[i], state);
        state.lingering = looking && Hides(state, sightings) ? linger : state.lingering - step;
        const float wanted = state.lingering > 0 ? faint : 1;
        opacity->value += std::clamp(wanted - opacity->value, -fadeRate * step, fadeRate * step);
        // A mouse clicks at what it sees, a thumb where it knows the button is.
        opacity->pressThrough = state.clickedThrough && !Input::Get().IsTouch();
    }
}

bool GiveWay::GivesWayToSigns(const Object& widget) const
{
    // The lists are read rather than what was made of them at the start, as the labels may ask before then.
    const auto among = [](const std::vector<Ref<Object>>& list, const Object* panel) {
        return std::ranges::find(list, panel, &Ref<Object>::Get) != list.end();
    };
    for (const Object* above = &widget; above; above = above->Parent().Get())
        if (among(panels, above))
            return !among(steady, above);
    return false;
}

std::vector<GiveWay::Sighting> GiveWay::WhatMatters(const Camera& camera, const Character& hero) const
{
    const Mat4 worldToCanvas = WorldLabels::WorldToCanvas(camera);
    std::vector<Sighting> sightings;
    const auto see = [&](const BoundingBox& bounds) { sightings.push_back({OnCanvas(bounds, worldToCanvas), false}); };

    const Vec2 half = camera.HalfExtent();
    // The camera looks down, so the ground that it sees reaches farther up and down than its view.
    const float reach = glm::length(Vec2{half.x, 2 * half.y}) + viewMargin;
    for (const Ref<Object>& found :
         Physics::OverlapSphere(ViewMiddle(camera, hero), reach, {Layer::Character, Layer::Zone})) {
        if (const Ref<EffectZone> zone = found->Get<EffectZone>(); zone && zone->IsRunning()) {
            if (zone->faction != hero.faction)
                if (const Ref<Collider> collider = found->Get<Collider>())
                    see(Footprint(collider->WorldShape().Bounds(), Feet(hero)));
            continue;
        }
        const Ref<Character> foe = found->Get<Character>();
        if (!foe || !foe->active || foe->dead || foe->faction == hero.faction || !foe->controllerObj)
            continue;
        see(foe->controllerObj->WorldShape().Bounds());
        if (IsShown(foe->currentProjection))
            see(MarkerBounds(*foe->currentProjection));
    }

    for (const Object& root : Scene::Get().Roots())
        if (const Ref<Projectile> shot = root.Get<Projectile>();
            shot && root.IsActive() && shot->owner && shot->owner->faction != hero.faction) {
            see(ShotBounds(root));
            if (IsShown(shot->projection))
                see(MarkerBounds(*shot->projection));
        }

    for (const ExitMarker* exit : ExitMarker::Running())
        if (exit && IsShown(exit->sign))
            exit->sign->ForEachInTree<Canvas>([&](const Canvas& canvas) {
                if (const Box drawn = WorldLabels::OnScreen(canvas, worldToCanvas); !drawn.IsEmpty())
                    sightings.push_back({{drawn.min - canvas.shift, drawn.max - canvas.shift}, true});
            });
    return sightings;
}

void GiveWay::Measure(const Object& panel, State& state) const
{
    state.pieces = WorldLabels::PiecesOf(panel);
    state.around = {Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const Box& piece : state.pieces)
        state.around = {glm::min(state.around.min, piece.min), glm::max(state.around.max, piece.max)};
    state.around = {state.around.min - margin, state.around.max + margin};
}

bool GiveWay::Hides(const State& panel, const std::vector<Sighting>& sightings) const
{
    return std::ranges::any_of(sightings, [&](const Sighting& sighting) {
        if (panel.around.Intersection(sighting.box).IsEmpty())
            return false;
        if (!sighting.sign)
            return IsHidden(sighting.box, panel.pieces);
        const Box touching{sighting.box.min - margin, sighting.box.max + margin};
        return std::ranges::any_of(panel.pieces,
                                   [&](const Box& piece) { return !piece.Intersection(touching).IsEmpty(); });
    });
}
