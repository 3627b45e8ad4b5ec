/*
 * Moves the game along by calling its hub, HUD and characters directly, then runs frames until the
 * effect shows. Level skips and fights build on the current level, so a test jumps to the base
 * first, skips into a level, and passes a room from FightRooms to StartFight.
 */
#include "stress/Shortcuts.h"

#include "autopilot/Screens.h"
#include "combat/Character.h"
#include "core/GameSystem.h"
#include "harness/Hands.h"
#include "harness/Journey.h"
#include "harness/Session.h"
#include "interface/ActionHud.h"
#include "platform/ui/Pressable.h"
#include "world/FightScene.h"
#include "world/Level.h"
#include "world/LevelManager.h"
#include "world/Room.h"

namespace {

constexpr double stall = 1; ///< Waiting passes fastest in the longest frames.
constexpr double moment = 0.05;
constexpr int mostAnswers = 400;
constexpr float standingHeight = 1.35f;

} // namespace

bool JumpToBase(Session& session)
{
    GameSystem::Instance()->LoadHome();
    return session.WaitUntil(IsInBase, 2);
}

void SkipLevel(Session& session)
{
    const Ref<GameSystem> hub = GameSystem::Instance();
    hub->SetSystemTrigger(SystemSlot::Level, LevelRequest::NextLevel);
    // The request is cleared once it has been taken up. A timeout is not reported, so callers
    // check for themselves where they have ended up.
    session.WaitUntil([&] { return hub->GetSystemTrigger(SystemSlot::Level) == noRequest; }, 1);
    session.Wait(moment);
}

void AnswerInterruptions(Session& session)
{
    // A frame passes even when there is no answer yet, which gives a button time to appear. After
    // 400 rounds this returns with the interruption still open.
    for (int i = 0; i < mostAnswers && IsInterrupted(); ++i) {
        if (const Ref<Pressable> answer = AnswerToInterruption())
            Hands{session}.Click(*answer);
        session.Frame(stall);
    }
}

void OpenEveryScreen(Session& session, const std::function<void()>& look)
{
    const Ref<ActionHud> hud = Session::Hud();
    for (const MenuCode screen : {MenuCode::ToggleSettings, MenuCode::OpenSetup, MenuCode::OpenInventory,
                                  MenuCode::OpenSkins, MenuCode::OpenAchievements, MenuCode::OfferRewardAd}) {
        hud->MenuAction(screen);
        session.Frame(stall);
        look();
        hud->MenuAction(MenuCode::Back);
        hud->MenuAction(MenuCode::Back);
    }
}

std::vector<Ref<Room>> FightRooms()
{
    std::vector<Ref<Room>> rooms = Session::Levels()->CurrentLevel()->Rooms();
    // Rooms without spawn points go too, because StartFight takes the first one.
    std::erase_if(rooms,
                  [](Ref<Room> room) { return !room->fightRoom || !room->Fight() || room->spawnPoints.empty(); });
    return rooms;
}

void PutHeroAt(const Vec3& ground)
{
    Session::Hero()->object->SetPosition(WithY(ground, standingHeight));
}

std::vector<Ref<Character>> StartFight(Session& session, Ref<Room> room)
{
    PutHeroAt(room->spawnPoints.at(0)->Position());
    session.Wait(moment);

    // Broken content can take the room away meanwhile.
    std::vector<Ref<Character>> foes;
    // The list is taken once, so foes that appear later are not in it.
    for (const Object& foe : room->level->alarmContainer->Children())
        foes.push_back(foe.Get<Character>());
    return foes;
}

void Kill(Character& character)
{
    // A boss caps each hit, and the hero may have a shield or a second life.
    constexpr int mostBlows = 1000;
    // Gives up after the last blow, so a caller who needs the death has to check `dead`.
    for (int i = 0; i < mostBlows && !character.dead; ++i)
        character.DoDamage({.amount = 1e6f, .type = ElementType::absolute});
}
