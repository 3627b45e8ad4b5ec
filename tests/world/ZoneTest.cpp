/*
 * Tests of trigger zones and of the NPCs reached through them. Most tests put a zone around the
 * origin, place a character in it and run frames, then read what the zone changed: the level slot,
 * the alarm, the player's interaction or a bot's position. They work with WorldTest alone, without
 * the home scene, so each one spawns the floor, player or level that it needs.
 */
#include "world/WorldTest.h"

#include "interface/MessagingSystem.h"
#include "world/DialogSet.h"
#include "world/Intellects/TestBotIntellect.h"
#include "world/NpcSystem.h"
#include "world/TriggerZone.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Within the volume of SpawnZone, which is 6 wide and so reaches 3 to each side of the origin.
constexpr Vec3 inside{0, 1.3f, 0};

class Zone : public WorldTest {
protected:
    Ref<TriggerZone> SpawnZone(std::string_view fields)
    {
        constexpr std::string_view volume = "layer: Zone\nBoxCollider: {isTrigger: true, size: 6}";
        return Spawn(fmt::format("{}\nTriggerZone: {{{}}}", volume, fields))->Get<TriggerZone>();
    }

    // The dialog sets are picked by their position in the list, so stage 0 is hello and stage 1 is
    // welcomeBack.
    Ref<NpcSystem> SpawnNpc()
    {
        return Spawn(R"(
NpcSystem: {npcName: smith, mainPortrait: $, dialogSets: [$hello, $welcomeBack]}
children:
  hello: {DialogSet: {}}
  welcomeBack: {DialogSet: {}}
)")
            ->Get<NpcSystem>();
    }
};

TEST_F(Zone, AnExitAsksOnceASecondAndOnlyForALivingPlayer)
{
    SpawnFloor();
    SpawnZone("nextLevel: true, testLevel: true");
    const auto countRequests = [&](int frames) {
        int requests = 0;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            requests += LevelSlot() == LevelRequest::NextLevel;
            // Emptied after each frame, or a single request would be counted again on every frame
            // that follows.
            Hub().SetSystemTrigger(SystemSlot::Level, noRequest);
        }
        return requests;
    };

    SpawnBystander({2, 1.3f, 0});
    EXPECT_EQ(countRequests(30), 0);
    const Ref<Character> player = SpawnBystander(inside, true);
    // The player never leaves the zone, so the requests after the first come from its repeating
    // and not from a new entry.
    EXPECT_EQ(countRequests(150), 3);
    Kill(player);
    EXPECT_EQ(countRequests(150), 0);
}

TEST_F(Zone, AFightStartsOnceAndOnlyForThePlayer)
{
    const Ref<Level> level = SpawnLevel();
    // SpawnLevel leaves the level unbuilt, and the rooms read on the next line come from this
    // call.
    level->Build({});
    const Vec3 middle = WithY(level->Rooms()[0]->object->Find("fightZone")->Position(), 1.3f);

    SpawnBystander(middle + Axis::right * 5.0f);
    RunSeconds(0.2);
    EXPECT_FALSE(level->alarm);

    SpawnBystander(middle, true);
    RunSeconds(2.5);
    // The player has stood in the zone all along, so a fight that started again would have brought
    // more than these two enemies.
    EXPECT_EQ(level->alarmContainer->ChildCount(), 2);
}

TEST_F(Zone, AnNpcCanBeTalkedToOnlyFromNearby)
{
    SpawnFloor();
    const Ref<TriggerZone> zone = SpawnZone("triggerIndex: 1");
    zone->npc = SpawnNpc();
    const Ref<Character> player = SpawnBystander(inside, true);
    const Ref<MessagingSystem> messages = player->object->Get<MessagingSystem>();

    RunSeconds(1);
    EXPECT_EQ(player->interactTrigger.x, 1);
    EXPECT_EQ(player->interactNpc, zone->npc);
    EXPECT_EQ(messages->systemMessage, zone->npc->GetNpcName());
    EXPECT_GT(messages->messageTimer, 0);

    // Well outside the zone, which ends at 3. Leaving has to clear the interaction and also end
    // the message, without waiting for its time to run out.
    player->object->SetPosition({10, 1.3f, 0});
    RunSeconds(0.5);
    EXPECT_EQ(player->interactTrigger.x, 0);
    EXPECT_LE(messages->messageTimer, 0);
}

TEST_F(Zone, AnNpcSpeaksForTheStageReached)
{
    const Ref<NpcSystem> npc = SpawnNpc();
    RunFrames();
    Hub().SetNpcTrigger(NpcSlot::DialogStage, 1);
    EXPECT_EQ(npc->GetDialogSet()->object->name, "welcomeBack");
    EXPECT_EQ(npc->GetDialogSet()->npcName, "smith");

    // There are only two sets, so stage 2 is one past the end: it gives no set and reports a fault
    // that names the stage.
    Hub().SetNpcTrigger(NpcSlot::DialogStage, 2);
    EXPECT_FALSE(npc->GetDialogSet());
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("stage 2")));
}

TEST_F(Zone, OnlyAZoneThatResetsBotsSendsThemHome)
{
    SpawnFloor();
    const Ref<Object> bot = SpawnFoe(inside)->object;
    bot->Get<TestBotIntellect>()->spawnPoint = Spawn("position: [20, 1.3, 0]");
    const Ref<TriggerZone> zone = SpawnZone("");
    RunFrames(5);

    // Put back in the middle, so that any movement since spawning cannot upset the narrow
    // tolerance.
    bot->SetPosition(inside);
    RunFrames(5);
    EXPECT_NEAR(bot->Position().x, 0, 0.01);

    // Switched on while the bot is already inside, so the zone has to act on those who stay and
    // not just on those who enter.
    zone->resetBots = true;
    RunFrames(5);
    EXPECT_NEAR(bot->Position().x, 20, 0.01);
}

} // namespace
