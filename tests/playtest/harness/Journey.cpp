/*
 * Takes a session from the title into the base and tells when it can be played there, by reading
 * the scene and clicking through `Hands`.
 */
#include "harness/Journey.h"

#include "combat/Character.h"
#include "harness/Hands.h"
#include "harness/Session.h"
#include "interface/ActionHud.h"
#include "platform/services/Advertising.h"
#include "platform/services/Notice.h"
#include "world/LevelManager.h"

namespace {

constexpr double patience = 20;
constexpr double settleTime = 1;

} // namespace

bool IsInBase()
{
    const Ref<Character> hero = Session::Hero();
    // The hero is tested first: at the title the level manager and the HUD are none as well, and
    // the chain stops before it reaches them.
    return hero && !hero->dead && Session::Levels()->IsBase() && !Session::Levels()->IsFirstLoad() &&
           !Session::Hud()->loadingFrame->IsActive() && !Advertising::Get().CurrentNotice();
}

bool CloseNotice(Session& session)
{
    return Advertising::Get().CurrentNotice() && Hands{session}.Click("Notice.Close()");
}

bool EnterBase(Session& session)
{
    if (!Hands{session}.Click("TitleScreen.StartPressed()", 0, patience))
        return false;
    // A check that closes a notice counts as not there yet, and the frames of its click are not
    // taken off the patience.
    if (!session.WaitUntil([&] { return !CloseNotice(session) && IsInBase(); }, patience))
        return false;
    session.Wait(settleTime);
    return true;
}
