/*
 * Adds the interface's component classes to a registry, each under a string name, and binds some
 * of their methods to names as well. Each Bind is chained to the Add of its class, so a binding
 * belongs to the class that starts the statement. The names repeat the C++ identifiers, but the
 * compiler does not compare the two: renaming a class or method leaves its string as it was.
 */
#include "interface/InterfaceComponents.h"

#include "combat/Character.h"
#include "combat/TargetHpView.h"
#include "interface/AchievementElement.h"
#include "interface/AchievementProgressPoint.h"
#include "interface/ActionHud.h"
#include "interface/CostView.h"
#include "interface/DialogHud.h"
#include "interface/Engine/InputTracker.h"
#include "interface/EquipSlot.h"
#include "interface/GameSettings.h"
#include "interface/GemInfoHud.h"
#include "interface/GiveWay.h"
#include "interface/InventoryHud.h"
#include "interface/MessagingSystem.h"
#include "interface/NewItemInfoFrame.h"
#include "interface/OverloadHud.h"
#include "interface/OverloadSlot.h"
#include "interface/PlayerIntellect.h"
#include "interface/ResourceUnit.h"
#include "interface/ResourceView.h"
#include "interface/SettingsHud.h"
#include "interface/SetupHud.h"
#include "interface/SkillButton.h"
#include "interface/SkinButton.h"
#include "interface/SkinsHud.h"
#include "interface/SpriteBehavior.h"
#include "interface/SpriteTransformAnimation.h"
#include "interface/TitleScreen.h"
#include "interface/WorldLabels.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// Taking a pointer to a member needs the complete class, so a component with bound methods needs
// its header included above as well as its entry here.
void RegisterInterfaceComponents(ComponentRegistry& registry)
{
    registry.Add<AchievementElement>("AchievementElement");
    registry.Add<AchievementProgressPoint>("AchievementProgressPoint");
    // MenuAction takes a MenuCode, which content gives as a number, so the values of that enum
    // have to stay fixed: 52 must go on meaning WatchRewardAd.
    registry.Add<ActionHud>("ActionHud")
        .Bind("InputAction", &ActionHud::InputAction)
        .Bind("MenuAction", &ActionHud::MenuAction);
    registry.Add<CostView>("CostView");
    registry.Add<DialogHud>("DialogHud").Bind("NextDialog", &DialogHud::NextDialog);
    // These handlers take no arguments and work from what SetSlot and SetEquipment stored on the
    // card, so one binding serves every card.
    registry.Add<EquipSlot>("EquipSlot")
        .Bind("EquipItem", &EquipSlot::EquipItem)
        .Bind("ViewItem", &EquipSlot::ViewItem)
        .Bind("SetUpgrade", &EquipSlot::SetUpgrade)
        .Bind("SetUpgradeGem", &EquipSlot::SetUpgradeGem)
        .Bind("UpgradeError", &EquipSlot::UpgradeError);
    // SettingsHud binds the same two method names below. Each pair hangs on its own Add and points
    // to the methods of its own class.
    registry.Add<GameSettings>("GameSettings")
        .Bind("SetVolumeSound", &GameSettings::SetVolumeSound)
        .Bind("SetVolumeMusic", &GameSettings::SetVolumeMusic);
    // Press takes an Answer, in which No is 0 and Yes is 1, so the order of that enum matters to
    // whatever passes it as a number.
    registry.Add<GemInfoHud>("GemInfoHud").Bind("Press", &GemInfoHud::Press);
    // Nothing is bound here, as GiveWay does its work in OnStart and OnFrame.
    registry.Add<GiveWay>("GiveWay");
    registry.Add<InputTracker>("InputTracker");
    registry.Add<InventoryHud>("InventoryHud")
        .Bind("SetIndex", &InventoryHud::SetIndex)
        .Bind("SetInput", &InventoryHud::SetInput);
    registry.Add<MessagingSystem>("MessagingSystem");
    registry.Add<NewItemInfoFrame>("NewItemInfoFrame").Bind("Close", &NewItemInfoFrame::Close);
    registry.Add<OverloadHud>("OverloadHud");
    registry.Add<OverloadSlot>("OverloadSlot").Bind("EquipOverload", &OverloadSlot::EquipOverload);
    registry.Add<PlayerIntellect>("PlayerIntellect");
    registry.Add<ResourceUnit>("ResourceUnit");
    registry.Add<ResourceView>("ResourceView");
    registry.Add<SettingsHud>("SettingsHud")
        .Bind("SetVolumeSound", &SettingsHud::SetVolumeSound)
        .Bind("SetVolumeMusic", &SettingsHud::SetVolumeMusic);
    registry.Add<SetupHud>("SetupHud").Bind("SetIndex", &SetupHud::SetIndex).Bind("SetInput", &SetupHud::SetInput);
    registry.Add<SkillButton>("SkillButton").Bind("Press", &SkillButton::Press);
    registry.Add<SkinButton>("SkinButton").Bind("ChooseSkin", &SkinButton::ChooseSkin);
    registry.Add<SkinsHud>("SkinsHud").Bind("UnlockSkin", &SkinsHud::UnlockSkin).Bind("SetInput", &SkinsHud::SetInput);
    registry.Add<SpriteBehavior>("SpriteBehavior").Bind("ResetBehavior", &SpriteBehavior::ResetBehavior);
    registry.Add<SpriteTransformAnimation>("SpriteTransformAnimation")
        .Bind("Activate", &SpriteTransformAnimation::Activate);
    registry.Add<TitleScreen>("TitleScreen")
        .Bind("StartPressed", &TitleScreen::StartPressed)
        .Bind("TurnOnCredits", &TitleScreen::TurnOnCredits)
        .Bind("TurnOnLanguage", &TitleScreen::TurnOnLanguage)
        .Bind("SetLanguage", &TitleScreen::SetLanguage);
    registry.Add<WorldLabels>("WorldLabels");
}
