/*
 * Moves a character through its controller, one frame's share at a time. Char_Aim turns aimObj,
 * and Char_Move copies that rotation to charObj before it walks, so a character faces its aim
 * while its path comes from moveVector. SetForce, StartDash and ClearDash just write the force
 * fields, and RunForces spends them. Knockback has fields of its own, so it can act in the same
 * frame as a dash.
 */
#include "combat/Character.h"

#include "combat/Scaling.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace {

constexpr float playerWalkSpeed = 10;
constexpr float botWalkSpeed = 8;

// Times `gravity`
constexpr float fallAcceleration = 2;
constexpr float fastestFall = 10;

// A disabled controller skips the move but not the countdown, so a force can run out without
// having moved the character.
void RunForce(CharacterController& controller, Vec3& velocity, float& timer)
{
    if (timer <= 0)
        return;
    if (!IsZero(velocity) && controller.IsEnabled())
        controller.Move(velocity * Time::Delta());
    if (CountDown(timer))
        velocity = {};
}

} // namespace

bool Character::isGrounded() const
{
    return controllerObj->IsGrounded();
}

void Character::Char_Aim(const Vec3& aimVector, bool instant, bool pcAim)
{
    // For a player, cycleMode alone stops the aim. For others a running lockTimer does, unless
    // lockAim is set or the turn is instant.
    if (isPlayer ? cycleMode : lockTimer > 0 && !lockAim && !instant)
        return;

    targetDirection = aimVector - object->Position();
    const Quat facing = LookRotation(targetDirection);
    if (!instant) {
        aimObj->SetRotation(Lerp(aimObj->Rotation(), facing, currentRotationSpeed * Time::Delta()));
        return;
    }
    aimObj->SetRotation(facing);
    rotateIdle = true;
    if (pcAim)
        pcAimRot = facing;
}

void Character::Set_Move(const Vec3& point)
{
    moveVector = point;
    canMove = true;
}

void Character::Char_Move()
{
    // Points away from the goal, hence the minus in the Move call below.
    move = Normalized(object->Position() - moveVector);
    if (lockTimer > 0 || IsZero(move) || cycleMode) {
        currentFootstepInterval = footstepIntervalStart;
        return;
    }
    if (IsPaused() || !isGrounded() || dead)
        return;

    // Turning comes before the root and cast checks, so a held character still faces its aim.
    charObj->SetRotation(aimObj->Rotation());
    if (isRooted() || castTrigger > 0)
        return;

    controllerObj->Move(-move * (isPlayer ? playerWalkSpeed : botWalkSpeed) * moveSpeed * Time::Delta());
    anim_state = AnimState::Run;
    PlayFootsteps();
}

void Character::PlayFootsteps()
{
    currentFootstepInterval += DividedBy(Time::Delta() * moveSpeed, footstepInterval);
    if (currentFootstepInterval < 1 || footstepSounds.empty() || !footstepAudioSource)
        return;
    currentFootstepInterval = 0;
    footstepAudioSource->Stop();
    footstepAudioSource->PlayOneShot(Random::Pick(footstepSounds), footstepVolume);
}

void Character::SetForce(const Vec3& velocity, float time, bool sideWays)
{
    if (isRooted())
        return;
    forceVector = velocity;
    forceTime = time;
    forceSideWays = sideWays ? 1 : 0;
    if (sideWays)
        sideWayPower = velocity.x;
}

/// Straight ahead, at a speed and for a time. A quicker or larger character covers the same distance sooner.
void Character::StartDash(const Vec2& dash, float speedFactor)
{
    // With dash (20, 0.5) and a haste of 2 the force is 40 for 0.25, which still covers 10.
    const float haste = speedFactor * Size();
    SetForce(charObj->Forward() * dash.x * haste, DividedBy(dash.y, haste), false);
}

void Character::ClearDash()
{
    forceVector = {};
    forceTime = sideWayPower = 0;
    forceSideWays = 0;
}

void Character::RunForces()
{
    // Recomputed while it lasts, so a sideways push follows the body as it turns.
    if (forceTime > 0 && forceSideWays == 1)
        forceVector = charObj->Right() * sideWayPower;
    RunForce(*controllerObj, forceVector, forceTime);
    RunForce(*controllerObj, knockBackVector, knockBackTime);
}

void Character::Fall()
{
    if (dead || isGrounded()) {
        currentGravity = gravity;
        return;
    }
    // Starts at gravity and gains twice gravity a second, so the cap of ten times gravity is
    // reached after 4.5 seconds.
    currentGravity = std::min(currentGravity + fallAcceleration * gravity * Time::Delta(), fastestFall * gravity);
    controllerObj->Move(-Axis::up * currentGravity * Time::Delta());
}
