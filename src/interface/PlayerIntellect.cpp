/*
 * Drives the hero from player input, frame by frame. OnStart keeps the camera and HUD off, and a
 * set `initPlayer` makes the next frame spawn or reposition the hero. From then on each frame
 * passes play input and menu codes to the HUD, moves the rig and checks for death. Death raises a
 * flag and changes the background; the respawn follows once the hero's `dieTimer` has passed.
 */
#include "interface/PlayerIntellect.h"

#include "combat/Character.h"
#include "core/GameSystem.h"
#include "interface/ActionHud.h"
#include "interface/Engine/PlayerInput.h"
#include "interface/MessagingSystem.h"
#include "platform/content/Content.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"
#include "world/Templates.h"

namespace {

constexpr Vec3 spawnPosition{0, 1.3f, 0};
constexpr Vec3 levelStartPosition{0, 1.5f, 0};
constexpr float cameraLead = 3;
constexpr float cameraFollowRate = 5;
constexpr float respawnPeaceTime = 0.1f;
constexpr float fullHeal = 999;

} // namespace

void PlayerIntellect::OnStart()
{
    pcControl = GameSystem::Instance()->GetPcControl();
    mainCamera->SetEnabled(false);

    // The HUD's own start waits for as long as it is disabled, which is until there is a hero to show.
    hud = object->Get<ActionHud>();
    hud->SetEnabled(false);
    hud->main->SetActive(false);
    hud->mouseAim = pcControl;
    playerInput = &GameSystem::Instance()->GetInput();
}

void PlayerIntellect::OnFrame()
{
    // Placement comes first, so a hero spawned in this frame already receives this frame's input.
    if (initPlayer)
        PlacePlayer();

    moveVector = playerInput->PlayerMain().Move().ReadValue();
    if (!mainCharacter)
        return;

    SendPlayInput();
    SendMenuInput();
    FollowCharacter();

    if (mainCharacter->dead && !playerDeath)
        PlayerDeath();
    // `dieTimer` is a point in time on the same clock as Time::Now(), not a number of seconds
    // left.
    if (playerDeath && Time::Now() > mainCharacter->dieTimer)
        RespawnPlayer();
}

void PlayerIntellect::PlacePlayer()
{
    if (mainCharacter)
        ResetPlayerPosition();
    else
        SetPlayerCharacter();
    // The request is cleared even if nothing was spawned, for instance with no `characterClass`,
    // so it must be raised again for another try.
    initPlayer = false;
}

void PlayerIntellect::SetPlayerCharacter()
{
    // A hero that already exists is kept, yet the setup below runs for it again.
    if (!mainCharacter && characterClass)
        mainCharacter = Instantiate(characterClass, spawnPosition, object->Rotation());
    if (!mainCharacter)
        return;

    mainCharacter->SetChar(faction, true, playerName);
    mainCamera->SetEnabled(true);
    // The HUD gets its hero before it is enabled, because enabling it lets its own start run.
    hud->SetHud(mainCharacter, mainCharacter->object->Get<MessagingSystem>());
    hud->SetEnabled(true);
    hud->main->SetActive(true);
}

void PlayerIntellect::CleanPlayer()
{
    if (!mainCharacter)
        return;

    mainCharacter->calculateHealCharges = true;
    mainCharacter->RemoveInfluences();
    mainCharacter->RemoveOverloads(false);
    mainCharacter->limit = 0;
    mainCharacter->RestoreHp(fullHeal, true, true);
}

// Needs an existing hero; both callers make sure of that.
void PlayerIntellect::ResetPlayerPosition()
{
    const Ref<Object> body = mainCharacter->object;
    // The controller is off during the jump so that it takes no part in it, and must come back on
    // afterwards.
    mainCharacter->controllerObj->SetEnabled(false);
    body->SetPosition(levelStartPosition);
    mainCharacter->controllerObj->SetEnabled(true);
    // Without the snap, FollowCharacter would glide the camera across the whole distance of the
    // jump.
    SnapRig();

    if (const Ref<Object> spawnFx = Content::Load(WorldTemplate::spawnFx))
        Instantiate(spawnFx, body->Position(), body->Rotation());
}

void PlayerIntellect::SendPlayInput()
{
    const PlayerInput::PlayerMainActions actions = playerInput->PlayerMain();
    // Movement and mouse position are stored before any action code goes out, so an action that
    // reads them gets this frame's values.
    hud->keyInputPos = moveVector;
    hud->mousePos = actions.Mouse().ReadValue();

    // Attack sends one of its two codes every frame, while the other actions send theirs only when
    // triggered.
    if (actions.Action1().IsPressed()) {
        Log::Info("attack!");
        hud->InputAction(InputCode::AttackHeld);
    } else {
        hud->InputAction(InputCode::AttackReleased);
    }

    if (actions.Action2().Triggered())
        hud->InputAction(InputCode::Dash);
    if (actions.Action3().Triggered())
        hud->InputAction(InputCode::Ability);
    if (actions.Action4().Triggered())
        hud->InputAction(InputCode::Ultimate);
    if (actions.Action5().Triggered())
        hud->InputAction(InputCode::Rune);
}

void PlayerIntellect::SendMenuInput()
{
    const PlayerInput::PlayerMainActions actions = playerInput->PlayerMain();
    if (actions.MenuBack().Triggered())
        hud->MenuAction(MenuCode::Back);
    if (actions.Menu1().Triggered())
        hud->MenuAction(MenuCode::OpenSetup);
    if (actions.Menu2().Triggered())
        hud->MenuAction(MenuCode::OpenInventory);
    if (actions.Menu3().Triggered())
        hud->MenuAction(MenuCode::OpenOverloads);

    // A request that waits in the slot has raised the loading frame, which would stay up if this took its place.
    GameSystem& hub = *GameSystem::Instance();
    if (actions.Menu4().Triggered() && hub.GetSystemTrigger(SystemSlot::Level) == noRequest)
        hub.SetSystemTrigger(SystemSlot::Level, LevelRequest::ToggleTestArena);
}

void PlayerIntellect::FollowCharacter()
{
    const Object& aimObj = *mainCharacter->aimObj;
    // While aiming, the rig heads for a point 3 units ahead of the hero's aim object; otherwise it
    // heads for the object itself.
    const Vec3 target = aimObj.Position() + aimObj.Forward() * (hud->aim ? cameraLead : 0);
    // A frame of 0.02 seconds gives 0.02 * 5 = 0.1, so the rig covers a tenth of the remaining
    // distance and slows as it gets near.
    object->SetPosition(Lerp(object->Position(), target, Time::Delta() * cameraFollowRate));
}

void PlayerIntellect::SnapRig()
{
    object->SetPosition(mainCharacter->aimObj->Position());
}

void PlayerIntellect::PlayerDeath()
{
    // This flag keeps OnFrame from starting the same death again on each frame that the hero stays
    // dead.
    playerDeath = true;
    hud->SetBackground(HudBackground::death);
}

void PlayerIntellect::RespawnPlayer()
{
    playerDeath = false;
    mainCharacter->peaceTrigger = respawnPeaceTime;
    GameSystem::Instance()->SetSystemTrigger(SystemSlot::Level, LevelRequest::BackToBase);
    ResetPlayerPosition();
    // `playerDeath` is already cleared, so `dead` has to be false after this, or the next frame
    // begins the death anew.
    mainCharacter->RefreshChar();
    SnapRig();
}
