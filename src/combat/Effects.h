#pragma once

#include "platform/scene/Object.h"

class RandomStream;
class SpecialFx;

/// A ground marker stays this long after what it announced, so that the two are seen together.
constexpr float markerLinger = 0.1f;

/// The template of the bars over a character, which leads on to those of its numbers.
constexpr std::string_view hpViewTemplate = "System/targetHpView";

/// Reads ahead what a fight asks for by path alone: the bars, the effects and the status effects.
void PreloadCombatTemplates();

/// Copies a template to a pose in the world. Under a parent it keeps its own size. None gives none.
Ref<Object> PlaceEffect(Ref<Object> effect, const Vec3& position, const Quat& rotation, Ref<Object> parent = {});
Ref<Object> PlaceEffect(Ref<SpecialFx> effect, const Vec3& position, const Quat& rotation, Ref<Object> parent = {});

/// Lays a ground marker that much above the floor beneath it, if there is one within reach.
void DropOntoFloor(Object& marker, float clearance);

/// The point moved toward the camera, where the body that stands there does not hide it.
Vec3 TowardCamera(const Vec3& point, float distance);
Quat CameraRotation();

/// For what only the eye notices.
RandomStream& CosmeticRandom();
