#pragma once

#include "platform/scene/Object.h"

class DataReader;
class FightScene;
class Room;
struct DataNode;

/// One level of a run. It builds itself as a chain of rooms, each attached at the end point of the one before, and
/// keeps the alarm that holds all their exits shut while a fight is on.
class Level final : public Component {
public:
    // Presentation
    std::string levelName; ///< A key of the system texts.
    int musicTrackIndex = 0;
    int bgIndex = 0;

    // The kit of room templates
    Ref<Room> roomBase;
    Ref<Room> roomBoss; ///< None for a level without a boss.
    Ref<Room> roomEnd;
    std::vector<Ref<Room>> roomsStraight;
    std::vector<Ref<Room>> roomsAngle;
    std::vector<Ref<Room>> roomsFiller;
    std::vector<Ref<Room>> roomsSpecial;
    std::vector<int> roomsSpecialIndexes; ///< The slot of each special room.
    std::vector<Ref<Room>> roomsRare;
    int roomsRareChance = 0; ///< A roll of 1 to 100 at or above this places a rare room.

    // The shape of the chain
    bool startRandomRot = true;
    int roomCountFixed = 1;
    int roomCountVariable = 0;
    int angleRoomSpawnThreshold = 3;  ///< Corners may be picked every this many slots; 0 for never.
    int fillerRoomSpawnThreshold = 3; ///< Likewise for fillers.
    float roomGlobalScale = 1;

    // Fights and their rewards, each list by circle
    int dangerLevelProgressModifier = 50; ///< Gained per room; every 100 raise the danger by one.
    std::vector<int> lootTableIndex = {-1, -1, -1, -1, -1};
    std::vector<Ref<FightScene>> fightsRegular;
    std::vector<Ref<FightScene>> fightsBoss;
    int tolunNpcTriggerBoss = 0; ///< The dialog stage that reaching the boss gives the NPCs.

    // Given by the run before the build
    int rank = 1;
    int circle = 0;
    int difficultyLevel = 0;

    // Made by the build, unless the template brings its own
    Ref<Object> prevEndPoint;   ///< Where the next room attaches; after the build, the level's exit.
    Ref<Object> alarmContainer; ///< The parent of every enemy that a fight has spawned.

    bool alarm = false;

    DATA_FIELDS(levelName, musicTrackIndex, bgIndex, roomBase, roomBoss, roomEnd, roomsStraight, roomsAngle,
                roomsFiller, roomsSpecial, roomsSpecialIndexes, roomsRare, roomsRareChance, startRandomRot,
                roomCountFixed, roomCountVariable, angleRoomSpawnThreshold, fillerRoomSpawnThreshold, roomGlobalScale,
                dangerLevelProgressModifier, lootTableIndex, fightsRegular, fightsBoss, tolunNpcTriggerBoss,
                prevEndPoint, alarmContainer)

    void ReadData(const DataNode& node, DataReader& reader);

    /// Lays out the rooms, the first of them turned by `startRot`. Faulty data is reported, and built around.
    void Build(const Quat& startRot);

    /// Shuts the exits until no enemy is left. Battle tracks count from 1; 0 keeps the music.
    void SetAlarm(int fightTrackIndex);

    /// The rooms in the order of the chain, without the start room.
    const std::vector<Ref<Room>>& Rooms() const { return currentRooms; }

private:
    struct Chain;
    struct RoomPlan;
    enum class Substitute { Corner, OtherTurn, Straight };

    void OnStart() override;
    void OnFrame() override;
    void SetFightMode(bool fight);
    void PlayLevelMusic() const;

    // Choosing rooms
    void BuildSlot(Chain& chain);
    RoomPlan DrawRoom(Chain& chain);
    std::vector<Ref<Room>> GatherCandidates(int slot);
    void ApplySpecialRooms(int slot, RoomPlan& plan) const;
    void ApplyRareRooms(RoomPlan& plan) const;
    void ApplyFinalRooms(Chain& chain, RoomPlan& plan) const;

    // Placing them
    void PlaceBaseRoom(const Quat& startRot);
    Ref<Room> Place(Ref<Room> roomTemplate) const;
    bool ReachesDeadEnd(Ref<Room>& room) const;
    bool ReplaceIfBlocked(Ref<Room>& room, float lookAhead, Substitute substitute) const;
    Ref<Room> SubstituteFor(const Room& room, Substitute substitute) const;
    static bool CheckPath(const Object& endPoint, float distance);
    void Furnish(Room& room, const Chain& chain, const RoomPlan& plan);
    void PlaceExit(const Room& lastRoom) const;

    // Reading the kit
    Ref<FightScene> FightOfCircle(const std::vector<Ref<FightScene>>& fights, std::string_view field) const;
    int LootTableOfCircle() const;
    bool IsUsable(Ref<Room> roomTemplate) const;
    void ReportFault(std::string_view problem) const;

    int roomCount = 0;
    int currentAngleRoomThreshold = 0;
    int currentFillerRoomThreshold = 0;
    std::vector<Ref<Room>> currentRooms;
    float alarmCheckTime = 0;
    float alarmCheckTimer = 0;
};
