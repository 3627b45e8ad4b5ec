#pragma once

// Components post requests to each other as numbers in the hub's trigger slots. The reader of a slot acts on a value
// and writes `noRequest` back, except for the music and the NPC slots, which hold a state.

constexpr int noRequest = 0;

namespace SystemSlot {
enum Index { Level, Menu, Dialog, HealCharge, Music };
}

/// Values of `SystemSlot::Level`, for the level manager.
namespace LevelRequest {
enum Value { NextLevel = 1, BackToBase = 2, HideLevel = 3, TestLevel = 11, ToggleTestArena = 666 };
}

/// Values of `SystemSlot::Menu`, for the HUD.
namespace MenuRequest {
enum Value { OverloadOffer = 1, Inventory = 2 };
}

/// Values of `SystemSlot::Dialog`, for the HUD.
namespace DialogRequest {
enum Value { Show = 1, Hide = 10 };
}

/// The value of `SystemSlot::HealCharge`, for the rune's button.
namespace HealChargeRequest {
enum Value { Flash = 1 };
}

/// The value of `SystemSlot::Music` once the home scene has loaded.
namespace MusicState {
enum Value { Allowed = 1 };
}

namespace NpcSlot {
enum Index { DialogStage };
}
