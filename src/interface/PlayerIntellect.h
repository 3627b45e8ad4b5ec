#pragma once

#include "core/Enums.h"
#include "platform/scene/Object.h"

class ActionHud;
class Camera;
class Character;
class PlayerInput;

/// The player's controller, on the rig that carries the camera. It spawns the hero, turns the input actions into
/// codes for the HUD, keeps the rig on the hero, and sees to death and the return to the base.
class PlayerIntellect final : public Component {
public:
    Ref<Camera> mainCamera; ///< Off until the hero exists.
    Ref<Character> characterClass;
    Factions faction{};
    std::string playerName = "player";

    DATA_FIELDS(mainCamera, characterClass, faction, playerName)

    Ref<ActionHud> hud;
    bool initPlayer = false; ///< Asks the next frame to spawn the hero, or to put it at the start of the level.

    /// None before the first spawn.
    Ref<Character> GetCharacter() const { return mainCharacter; }

    void SetPlayerCharacter();

    /// Answers `initPlayer` at once, and clears it.
    void PlacePlayer();

    /// Strips the hero of all that a run has left on it, and heals it.
    void CleanPlayer();

private:
    void OnStart() override;
    void OnFrame() override;

    void ResetPlayerPosition();
    void SendPlayInput();
    void SendMenuInput();
    void FollowCharacter();
    void SnapRig();
    void PlayerDeath();
    void RespawnPlayer();

    Ref<Character> mainCharacter;
    bool pcControl = false;
    Vec2 moveVector;
    bool playerDeath = false;
    PlayerInput* playerInput = nullptr; ///< The hub's, which outlives every scene.
};
