#pragma once

/// What keys and buttons ask of the menus. Content names these by their numbers.
enum class MenuCode {
    BackToTitle = -1,
    Back = 0,
    ToggleSettings = 1,
    OpenSetup = 2,
    OpenInventory = 3,
    OpenOverloads = 4,
    OfferRewardAd = 5,
    OpenSkins = 7,
    OpenAchievements = 8,
    AbortRun = 10,
    CloseGemDialog = 51,
    WatchRewardAd = 52,
    NotEnoughGems = 53,

    // For developers; no button sends these.
    ResetGameData = 100,
    GrantEverything = 101,
    LogItemData = 102,
    UpgradeAllItems = 103,
    ToggleGodMode = 104,
};

/// What keys and buttons ask of the hero. Content names these by their numbers.
enum class InputCode {
    AttackReleased = -10,
    Talk = 1,
    AttackHeld = 10,
    Dash = 12,
    Ability = 13,
    Ultimate = 14,
    Rune = 15,
    LastAimed = 17, ///< The codes from `AttackHeld` up to here turn the hero toward a foe, except the dash.
    AttackTapped = 100,
};

/// The entries of `ActionHud::sounds`.
enum class HudSound {
    UltimateReady,
    Click,
    Paid,
    Refused,
    Upgraded,
    Pick,
    Dialog,
    Gems,
    Achievement,
};

/// The entries of `ActionHud::backgrounds` that the code knows. Levels name the others.
namespace HudBackground {
constexpr int death = 0;
constexpr int base = 1;
} // namespace HudBackground

/// The entries of `DialogHud::backgrounds`.
namespace DialogBackground {
constexpr int npc = 0;
constexpr int demonic = 1;
} // namespace DialogBackground
