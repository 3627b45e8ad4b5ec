#include "platform/animation/Animation.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/Trail.h"

void Animation::Step(float seconds)
{
    // A clip may switch objects on and off, and with them other animators.
    const std::vector<Animator*> due{animators.All().begin(), animators.All().end()};
    for (Animator* animator : due)
        if (animator->IsRunning())
            animator->Advance(seconds);

    for (ParticleSystem* system : particleSystems.All())
        if (system)
            system->Advance(seconds);
    for (Trail* trail : trails.All())
        if (trail)
            trail->Advance(seconds);
}
