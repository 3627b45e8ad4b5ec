/*
 * Fills a card with an item's icon, name, stats and description, and fades it in and out. Set arms
 * a lock time that Close checks, so a request to close within the first second changes nothing.
 */
#include "interface/NewItemInfoFrame.h"

#include "core/Equipment.h"
#include "core/GameSystem.h"
#include "core/LocalizationManager.h"
#include "interface/SpriteBehavior.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr float closeLockTime = 1;

} // namespace

void NewItemInfoFrame::OnCreate()
{
    spriteBehavior = object->Get<SpriteBehavior>();
}

void NewItemInfoFrame::Set(Ref<Equipment> equip)
{
    if (!equip)
        return;

    itemIcon->sprite = equip->icon;
    itemName->text = Localize(equip->itemName, StringCollection::Names);
    itemStats->text = GameSystem::Instance()->GetStatText(equip->GetStats(0));
    itemDesc->text = Localize(equip->itemName, StringCollection::Descriptions);

    buttonPushDelayTime = Time::Now() + closeLockTime;
    btn->SetActive(true);
    // Checking the flag first means that an item replacing one already on show doesn't fade the
    // card in again, though it does restart the lock.
    if (spriteBehavior->fade)
        spriteBehavior->Fade(false);
    active = true;
}

void NewItemInfoFrame::Close()
{
    if (Time::Now() < buttonPushDelayTime)
        return;

    btn->SetActive(false);
    if (!spriteBehavior->fade)
        spriteBehavior->Fade(true);
    active = false;
}
