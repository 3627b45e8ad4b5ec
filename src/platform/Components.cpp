/*
 * Enters the platform's component types in the registry it is given, each under a text name, and
 * leaves the render and UI components to their own functions. It keeps no state of its own.
 */
#include "platform/Components.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/Trail.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/RenderComponents.h"
#include "platform/services/Notice.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"

void RegisterPlatformComponents(ComponentRegistry& registry)
{
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<RampCollider>("RampCollider");
    registry.Add<SphereCollider>("SphereCollider");
    registry.Add<CapsuleCollider>("CapsuleCollider");
    registry.Add<CharacterController>("CharacterController");
    registry.Add<Animator>("Animator");
    registry.Add<ParticleSystem>("ParticleSystem");
    registry.Add<Trail>("Trail");
    registry.Add<AudioSource>("AudioSource");
    // The names are plain strings, so renaming a class or `Close` in C++ leaves them as they are.
    registry.Add<Notice>("Notice").Bind("Close", &Notice::Close);
    RegisterRenderComponents(registry);
    RegisterUiComponents(registry);
}
