/*
 * Starts an effect's sounds and scaled particles, sets two deadlines, and on each frame detaches
 * or destroys the object once a deadline has passed.
 */
#include "combat/SpecialFx.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

void SpecialFx::OnStart()
{
    dieTime = Time::Now() + lifeTime;
    attachTimer = Time::Now() + attachTime;
    object->ForEachInTree<ParticleSystem>([&](ParticleSystem& particles) { particles.simulationSpeed *= speedMod; });
    PlaySounds();
}

void SpecialFx::OnFrame()
{
    // A duration of 0 needs its own test, since its deadline has already passed by the first
    // frame.
    if (attachTime > 0 && Time::Now() >= attachTimer)
        object->SetParent({});
    if (lifeTime > 0 && Time::Now() >= dieTime)
        Destroy(object);
}

void SpecialFx::PlaySounds()
{
    audioSource = object->Get<AudioSource>();
    if (!audioSource)
        return;

    if (playAllAtOnce) {
        for (const AudioClip& sound : sounds)
            audioSource->PlayOneShot(sound);
    } else {
        audioSource->PlayOneShot(Random::Pick(sounds));
    }
}
