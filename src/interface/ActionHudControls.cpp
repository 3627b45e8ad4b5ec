/*
 * Turns input codes into aim, movement and cast requests on targetChar. InputAction handles single
 * presses, and leaves holdAttack, holdAttackTimer and magnetOn behind for UpdateControls, which
 * repeats the attack and the magnet aim from them. UpdateJoystick works apart from these flags and
 * steers by keyInputPos.
 */
#include "combat/Character.h"
#include "combat/HitBox.h"
#include "combat/NearestFoe.h"
#include "combat/Skill.h"
#include "core/GameSystem.h"
#include "interface/ActionHud.h"
#include "interface/DialogHud.h"
#include "interface/NewItemInfoFrame.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "world/DialogSet.h"
#include "world/NpcSystem.h"

namespace {

constexpr float castBufferTime = 0.2f;
constexpr float newItemSafeTime = 0.25f;
constexpr float pointerReach = 100;
constexpr float npcZone = 1;
constexpr float dashWindowOpen = 1;

bool IsAimed(InputCode code)
{
    // Relies on the order of the enum: a code inserted between AttackHeld and LastAimed counts as
    // aimed unless it is excluded here like Dash.
    return code >= InputCode::AttackHeld && code <= InputCode::LastAimed && code != InputCode::Dash;
}

int SkillSlotOf(InputCode code)
{
    // AttackHeld gives 0 and a code three places after it gives 3, so the codes from there on must
    // keep the order of the skill slots.
    return static_cast<int>(code) - static_cast<int>(InputCode::AttackHeld);
}

bool IsAboutToStrike(const Character& hero)
{
    // A buffered input decides alone. The next cast is looked at only once the buffer has run out.
    if (hero.castBuffer > 0)
        return hero.inputCastIndex != SkillSlot::Dash;
    return hero.castTrigger > 0 && hero.nextCastIndex != SkillSlot::Dash;
}

} // namespace

void ActionHud::InputAction(InputCode code)
{
    if (!targetChar)
        return;
    if (code == InputCode::Talk) {
        Talk();
        return;
    }

    // Letting go always counts, or a hero who was attacking when a screen opened would go on swinging behind it.
    if (blockInput && code != InputCode::AttackReleased)
        return;

    // The magnet needs both the mouse aim off and no direction held, so the keys win over it.
    if (!mouseAim && autoAim && IsAimed(code) && IsZero(keyInputPos)) {
        AimMagnet();
        magnetOn = true;
    }

    switch (code) {
    case InputCode::AttackReleased:
        holdAttack = false;
        break;
    case InputCode::AttackHeld:
        MouseLook();
        holdAttack = true;
        break;
    case InputCode::AttackTapped:
        // A release clears holdAttack but not this timer, so even a very short tap keeps attacking
        // for holdAttackTime.
        holdAttackTimer = holdAttackTime;
        break;
    case InputCode::Dash:
        CastSkill(code);
        break;
    case InputCode::Ability:
    case InputCode::Ultimate:
    case InputCode::Rune:
        MouseLook();
        CastSkill(code);
        break;
    default:
        break;
    }
}

void ActionHud::UpdateControls()
{
    if (newItemInfoFrame->active)
        targetChar->iFrameTimer = newItemSafeTime;

    if (magnetOn) {
        AimMagnet();
        // The aim follows the foe while the hero is locked in a move, then the magnet lets go by
        // itself.
        magnetOn = targetChar->lockTimer > 0;
    }

    if (holdAttackTimer > 0 || holdAttack)
        RepeatAttack();
}

void ActionHud::RepeatAttack()
{
    // The dash attack replaces the plain one while the window is open. A plain attack is held back
    // only while a skill with priority still locks the hero.
    if (targetChar->dashTrigger.x == dashWindowOpen)
        targetChar->SetCast(SkillSlot::DashAttack, castBufferTime);
    else if (!targetChar->skillPriority || targetChar->lockTimer <= 0)
        targetChar->SetCast(SkillSlot::Attack, castBufferTime);
    holdAttackTimer -= Time::Delta();
}

void ActionHud::UpdateJoystick()
{
    if (!targetChar || IsZero(keyInputPos)) {
        aim = false;
        return;
    }
    if (!targetChar->dead)
        aim = true;

    const Vec3 direction = cameraTransform->Forward() * keyInputPos.y + cameraTransform->Right() * keyInputPos.x;
    // Char_Aim and Set_Move take a point in the world, so the flattened camera direction is added
    // to the hero's position.
    const Vec3 point = targetChar->object->Position() + WithY(direction, 0);
    targetChar->Char_Aim(point, targetChar->lockTimer > 0, false);
    targetChar->Set_Move(point);

    // The keys have just taken over the aim, but a blow still goes to the pointer. Only a dash follows the keys.
    if (IsAboutToStrike(*targetChar))
        MouseLook();
}

void ActionHud::Talk()
{
    const Ref<NpcSystem> npc = targetChar->interactNpc;
    if (targetChar->interactTrigger.x != npcZone || !npc)
        return;

    dialogHud->nextMenuIndex = npc->menuIndex;
    dialogHud->SetDialog(npc->GetDialogSet(), DialogBackground::npc);
    GameSystem::Instance()->SetSystemTrigger(SystemSlot::Dialog, DialogRequest::Show);
}

void ActionHud::CastSkill(InputCode code)
{
    // Ends the repeated attack first, or the next RepeatAttack would request an attack right after
    // this skill.
    holdAttackTimer = 0;
    holdAttack = false;
    targetChar->SetCast(SkillSlotOf(code), castBufferTime);
}

void ActionHud::AimMagnet()
{
    const Vec3 position = targetChar->object->Position();
    // With no foe in the radius the aim stays as it was. The foe's height is replaced by the
    // hero's to keep the aim level.
    if (const Ref<HitBox> foe = NearestFoe(position, magnetRadius, targetChar->faction))
        targetChar->Char_Aim(WithY(foe->object->Position(), position.y), true, false);
}

void ActionHud::MouseLook()
{
    const Ref<Camera> camera = Camera::Main();
    if (!mouseAim || IsZero(mousePos) || !camera)
        return;

    // Only the ground stops the ray, so figures under the pointer do not shift the aim. A miss
    // leaves it unchanged.
    if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(mousePos), pointerReach, {Layer::Ground}))
        targetChar->Char_Aim(WithY(hit->point, targetChar->object->Position().y), true, true);
}
