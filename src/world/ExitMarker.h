#pragma once

#include "platform/scene/Object.h"

class Room;

/// The sign at a room's way out. It shows only while the way is open: while the fight's gate at this exit is down and
/// the next room has not shut its entrance behind the hero. It points along the way, as the camera sees it, and steps
/// aside for the hero who has reached it, as it is drawn over everything in the world.
class ExitMarker final : public Component {
public:
    Ref<Object> sign;   ///< Turned like the camera; its widgets point up, and it turns them along the way.
    Ref<Object> arrow;  ///< What turns toward the way out.
    float reach = 3.5f; ///< How near the hero comes to it on the screen, in world units, before the sign goes.

    DATA_FIELDS(sign, arrow, reach)

    bool IsOpen() const;

    /// Those of the scene that are running, whose signs the HUD keeps in sight.
    static const std::vector<ExitMarker*>& Running();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;

    Ref<Object> NextRoomsEntrance() const;
    bool IsReached() const;
    void FaceTheCamera();

    Ref<Room> room;
};
