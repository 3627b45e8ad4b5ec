#pragma once

#include "platform/audio/AudioSource.h"

class DataReader;
class Projectile;
class SpecialFx;
struct DataNode;

/// One step of a skill's combo: a wind-up, the cast that ends it, and the lock that follows. It is only read. Times are
/// in seconds, and most of them shrink with `actionSpeedMod` and with the caster's attack speed.
class Action final : public Component {
public:
    // Animation
    std::string animationName;           ///< Plays from the wind-up on, or from the cast if the wind-up has its own.
    std::string precastAnimationName;    ///< The wind-up's own animation, if any.
    float animationStartTime = 0;        ///< As a share of the animation's length.
    float precastAnimationDelayTime = 0; ///< How long the first pose is held.

    // Timing
    float castDelay = 0;      ///< The wind-up.
    float lockTime = 0;       ///< After the cast: no walking and no new cast.
    float lockTimeOnLoop = 0; ///< Above 0, the lock between repetitions.
    float loopTimes = 0;      ///< Above 1, how often the step plays in all before the combo moves on.
    float comboTime = 0;      ///< How long after the lock the skill's next cast continues the combo.
    bool lockOnPreCast = true;
    bool noDashCancel = false; ///< A dash cannot cut the end of the lock short.

    // Factors
    float actionDamageMod = 1;
    float actionImpactMod = 0; ///< At 0, `actionDamageMod` serves.
    float actionSpeedMod = 1;
    float actionBalanceMod = 1; ///< Divides the impact that the caster takes during the wind-up.
    float actionLimitMod = 1;   ///< On the ultimate gauge that the player's hits gain.

    // Protection
    float iFrameTime = 0; ///< Invulnerability after the cast.
    bool iFrameOnPrecast = false;
    float guardOnCastTimer = 0; ///< Guard after the cast.
    bool guardOnPrecast = false;

    // Dashes, each a speed and a duration. Bonuses make a dash quicker, never longer.
    Vec2 dashForce;
    Vec2 dashForcePrecast;
    bool precastDashSideways = false;
    bool dashSidewaysRandomize = false;
    bool dashForceUseMoveSpeedBonus = true;
    bool passThroughCharacters = false;
    bool passForceToMelee = true; ///< The dash adds to the push of the step's melee shots.

    // Aim
    bool noAim = false;                ///< The wind-up does not turn the caster.
    bool canAimOnLock = false;         ///< Lets a bot turn while locked, as the player always may.
    bool aimCastPointAtTarget = false; ///< A bot turns its cast point at the target during the wind-up.
    Vec2 precastTrackingRange;         ///< From and until how long before the cast a bot follows; zero for always.
    float trackSpeedModifier = 1;      ///< On the turn speed.

    // The volley
    Ref<Projectile> projectile;
    float startPoint = 1; ///< How far ahead of the cast point it starts.
    float startSize = 1;  ///< Scales the shots, the wind-up effect and the ground marker.
    float startHeight = 0;
    float startHeightAngle = 0;
    float startAngle = 0;
    float slashRot = 0; ///< The roll of the shots' visuals.
    int projectileCount = 1;
    int projectileAngle = 15;       ///< Between neighbours in the fan.
    int projectileStartAngle = 0;   ///< At 0 the fan opens from the middle; otherwise it sweeps from twice this.
    float projectileDelay = 0;      ///< Between the shots of the fan.
    float projectileDispersion = 0; ///< How far each shot's destination may stray.
    bool projectilesShotgun = true; ///< Every shot may hit the same target; otherwise the volley hits it once.

    // Effects and sounds
    Ref<SpecialFx> preCastFx;
    Ref<SpecialFx> selfFx;
    Ref<SpecialFx> castFx;
    bool precastWarn = false; ///< Flashes a warning shortly before the cast.
    AudioClip preCastSound;
    std::vector<AudioClip> castSound; ///< One of them plays.

    // The ground marker of the wind-up
    Ref<Object> projectionPrefab;
    float projectionDestroyDelay = 0;   ///< How long it outlasts the cast.
    float projectionStartPoint = 0;     ///< Its offset from the cast point along the world's z axis.
    bool projectionAttach = false;      ///< It follows the cast point after the cast too.
    bool projectionOnCastPoint = false; ///< It is not dropped onto the floor.

    // For bots. Chances are in percent.
    float botPauseTime = 0;     ///< After the combo.
    float botFailPauseTime = 0; ///< When the target is not within the distances below.
    float botSkipPauseTime = 0; ///< When the step is skipped.
    float nextComboChance = 0;  ///< To go straight on instead of pausing.
    float skipChance = 0;
    bool getPauseModifier = true; ///< The bot's own extra pause is added.
    bool botTaunt = false;
    float botCheckDistance = 0;  ///< Above 0, the farthest that the target may be.
    float botCheckDistance2 = 0; ///< The nearest.

    DATA_FIELDS(animationName, precastAnimationName, animationStartTime, precastAnimationDelayTime, castDelay, lockTime,
                lockTimeOnLoop, loopTimes, comboTime, lockOnPreCast, noDashCancel, actionDamageMod, actionImpactMod,
                actionSpeedMod, actionBalanceMod, actionLimitMod, iFrameTime, iFrameOnPrecast, guardOnCastTimer,
                guardOnPrecast, dashForce, dashForcePrecast, precastDashSideways, dashSidewaysRandomize,
                dashForceUseMoveSpeedBonus, passThroughCharacters, passForceToMelee, noAim, canAimOnLock,
                aimCastPointAtTarget, precastTrackingRange, trackSpeedModifier, projectile, startPoint, startSize,
                startHeight, startHeightAngle, startAngle, slashRot, projectileCount, projectileAngle,
                projectileStartAngle, projectileDelay, projectileDispersion, projectilesShotgun, preCastFx, selfFx,
                castFx, precastWarn, preCastSound, castSound, projectionPrefab, projectionDestroyDelay,
                projectionStartPoint, projectionAttach, projectionOnCastPoint, botPauseTime, botFailPauseTime,
                botSkipPauseTime, nextComboChance, skipChance, getPauseModifier, botTaunt, botCheckDistance,
                botCheckDistance2)

    void ReadData(const DataNode& node, DataReader& reader);
};
