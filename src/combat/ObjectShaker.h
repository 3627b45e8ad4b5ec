#pragma once

#include "platform/scene/Object.h"

/// Shakes an object about its resting place for as long as `shakeDuration` lasts, and holds it there otherwise.
class ObjectShaker final : public Component {
public:
    Ref<Object> objTransform; ///< What is shaken; its own object when unset.
    float shakeDuration = 0;
    float shakeAmount = 0.7f;         ///< The radius, in local units.
    float decreaseFactor = 1;         ///< How much of `shakeDuration` a second takes.
    bool twoDimensionalShake = false; ///< Keeps the height.

    DATA_FIELDS(objTransform, shakeDuration, shakeAmount, decreaseFactor, twoDimensionalShake)

    Vec3 originalPos;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Vec3 RandomOffset() const;
};
