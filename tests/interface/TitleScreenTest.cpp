/*
 * Runs the title screen from its opening to the home scene, and twice over to see which settings
 * last. Launch restarts the game and loads the title again, so a second call within a test acts as
 * the next run of the game.
 */
#include "interface/TitleScreen.h"

#include "core/GameData.h"
#include "core/Scenes.h"
#include "platform/ui/Image.h"
#include "support/GameTest.h"

namespace {

class Title : public GameTest {
protected:
    void SetUp() override
    {
        UseSmallCatalogue();
        Write("Scenes/home", "children: {home: {}}");
        Launch();
    }

    void Launch()
    {
        Restart();
        ASSERT_TRUE(engine->LoadScene(titleScene));
        RunFrames(3);
    }

    static TitleScreen& Screen() { return *Scene::FindComponent<TitleScreen>(); }
};

TEST_F(Title, TheArtworkRisesThenTheButtonsComeAndStartLeadsHome)
{
    const Object& artwork = *Screen().titleImage[0]->object;
    const float startHeight = artwork.Position().y;
    RunSeconds(4);
    EXPECT_NEAR(artwork.Position().y - startHeight, 147, 2);
    EXPECT_FALSE(Screen().btns[0]->IsActive());
    RunSeconds(0.3);
    EXPECT_TRUE(Screen().btns[0]->IsActive());

    Screen().StartPressed();
    // The buttons go first; the scene follows between 1.8 and 2.1 s after the press.
    RunSeconds(1.8);
    EXPECT_FALSE(Screen().btns[0]->IsActive());
    RunSeconds(0.3);
    EXPECT_TRUE(Scene::Find("/home"));
}

TEST_F(Title, OnlyTheFirstRunSetsTheDefaults)
{
    RunSeconds(0.3);
    EXPECT_EQ(Data().setting_first_time, 1);
    // Differs from what the first run set, so defaults applied again would show.
    Data().SetVolumeMusic(0.25f);
    Screen().SetLanguage(1);

    Launch();
    RunSeconds(0.3);
    EXPECT_TRUE(Screen().active);
    EXPECT_EQ(Data().setting_language, 1);
    EXPECT_EQ(Data().setting_music, 0.25f);
}

} // namespace
