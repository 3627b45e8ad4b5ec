#include "platform/animation/Animation.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/animation/Trail.h"

void Animation::Step(float seconds)
{
    for (ParticleSystem* system : particleSystems.All())
        system->Advance(seconds);
    for (Trail* trail : trails.All())
        trail->Advance(seconds);
}
