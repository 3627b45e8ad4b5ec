#pragma once

#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/ResourceList.h"
#include "platform/storage/Preferences.h"
#include "support/GameTest.h"

/// A started hub with the small catalogue, and no scene.
class CoreTest : public GameTest {
protected:
    void SetUp() override
    {
        UseSmallCatalogue();
        Relaunch();
    }

    /// Quits, and starts as the title screen does.
    void Relaunch()
    {
        Restart();
        Data().LoadGameSettings();
        RunFrames(2);
    }

    static Preferences& Store() { return Preferences::Get(); }
    static Equipment& Sword() { return *Data().GetWeapons()[0]; }
    static Equipment& Axe() { return *Data().GetWeapons()[1]; }
    static int SavedRank(std::string_view id) { return Data().GetItemData(id).rank; }
};
