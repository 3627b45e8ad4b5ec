#pragma once

#include "platform/audio/AudioSource.h"

/// A one-shot effect, as for a hit, a cast or a death. It plays its sound and removes itself.
class SpecialFx final : public Component {
public:
    float lifeTime = 0; ///< 0 for ever.
    float speedMod = 1; ///< On the speed of its particles.
    std::vector<AudioClip> sounds;
    bool playAllAtOnce = false;  ///< Otherwise one of the sounds plays.
    bool attachToSource = false; ///< As a cast effect it follows the caster.
    float attachTime = 0;        ///< Above 0, it leaves its parent after this long.
    bool fixedRotation = false;  ///< As the death effect of a shot it faces the camera.

    DATA_FIELDS(lifeTime, speedMod, sounds, playAllAtOnce, attachToSource, attachTime, fixedRotation)

private:
    void OnStart() override;
    void OnFrame() override;

    void PlaySounds();

    Ref<AudioSource> audioSource;
    float dieTime = 0;
    float attachTimer = 0;
};
