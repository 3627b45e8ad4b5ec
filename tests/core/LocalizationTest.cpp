/*
 * Checks text lookup, the switch of language and the texts built from stats and achievements,
 * using two tiny languages written as content. A test switches language by setting an index in
 * Data() and then running frames, because the change is taken up by the frame loop and not by the
 * assignment. Results are read through Localize, through spawned labels, or from the finished
 * texts.
 */
#include "core/CoreTest.h"
#include "core/LocalizationManager.h"
#include "core/StatList.h"
#include "platform/ui/Text.h"

namespace {

class Languages : public CoreTest {
protected:
    void SetUp() override
    {
        // The null third entry makes index 2 lie inside the list without naming a language.
        // Content is written before CoreTest::SetUp, so that the game finds it when it starts.
        Write("System/LocalizationManager", R"(
LocalizationManager: {localizations: [$first, $second, ~]}
children:
  first: {Localization: {code: one, font: Fonts/text}}
  second: {Localization: {code: two, font: Fonts/italic}}
)");
        Write("Strings/one/a", R"(
general: {hello: Hello}
system: {stat_power: Power, stat_vampiric: Leech, stat_aspeed: Haste, stat_addhpcharge: Charges, stat_minus: less}
descriptions: {achbc: "[value] coins in [circle]"}
)");
        // Repeats hello from file a with another text, so the lookup shows which file wins; bye
        // exists only here.
        Write("Strings/one/b", "general: {hello: Again, bye: Bye}\nsystem: {circle3: the abyss}");
        Write("Strings/two/a", "general: {hello: Hola}");
        CoreTest::SetUp();
    }
};

TEST_F(Languages, FirstExactKeyOfTheCurrentLanguageWins)
{
    EXPECT_EQ(Localize("hello", StringCollection::General), "Hello");
    EXPECT_EQ(Localize("bye", 7), "Bye");
    EXPECT_EQ(Localize("Hello", StringCollection::General), "null");
    EXPECT_EQ(Localize("hello", StringCollection::Names), "null");

    // The second language has no bye, and the first one's text must not stand in for it.
    Data().setting_language = 1;
    RunFrames();
    EXPECT_EQ(Localize("bye", StringCollection::General), "null");

    // Index 2 is the null entry. The setting goes back to 0, and no frame on the way may lose the
    // text.
    Data().setting_language = 2;
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        EXPECT_EQ(Localize("hello", StringCollection::General), "Hello");
    }
    EXPECT_EQ(Data().setting_language, 0);
}

TEST_F(Languages, PanelThatWasClosedDuringAChangeCatchesUp)
{
    const Ref<Object> panel = Spawn(R"(
LocalizationStringCollection: {stringCollection: [$hello]}
children: {hello: {Rect: {}, Text: {}}}
)");
    const Text& label = *panel->Child(0).Get<Text>();
    RunFrames(2);
    EXPECT_EQ(label.text, "Hello");

    // The language changes while the panel is inactive, so its label misses the change and has to
    // be brought up to date within one frame of reopening.
    panel->SetActive(false);
    Data().setting_language = 1;
    RunSeconds(1);
    panel->SetActive(true);
    RunFrames();
    EXPECT_EQ(label.text, "Hola");
}

TEST_F(Languages, OnlyLabelsInTheFirstLanguagesFontChangeTheirs)
{
    const Ref<Object> panel = Spawn(R"(
LocalizationStringCollection: {stringCollection: [$hello, $bye]}
children:
  hello: {Rect: {}, Text: {font: Fonts/text}}
  bye: {Rect: {}, Text: {font: Fonts/bold}}
)");
    const Font bold = panel->Child(1).Get<Text>()->font;
    // Fonts/text belongs to the first language and is swapped for the second's font; Fonts/bold
    // belongs to neither and stays.
    Data().setting_language = 1;
    RunFrames(3);
    EXPECT_EQ(panel->Child(0).Get<Text>()->font, Hub().GetLocalizationManager()->GetFont(1));
    EXPECT_EQ(panel->Child(1).Get<Text>()->font, bold);
}

TEST_F(Languages, StatTextHasALineForEachShownStat)
{
    const auto textOf = [&](const std::string& stats) {
        return Hub().GetStatText(Spawn("StatList: {" + stats + "}")->Get<StatList>());
    };
    // Lines come in a fixed order, not that of the input. Flat power rounds, 12.5 to 13, while
    // vampirism is cut, 2.8 to 2.
    EXPECT_EQ(textOf("attackSpeedPercent: -10, vampirism: 2.8, power: 12.5"),
              "+ 13  Power\n+ 2%  Leech\n-  10%  Haste\n");
    // A value that shows as 0 still gets its line, as 0.4 does, and a lowered power percentage
    // adds the stat_minus word.
    EXPECT_EQ(textOf("healChargeBonus: -1.5, powerPercent: -20, attackSpeed: 0.4"),
              "+ 0  Haste\n-  20%  Power less\n-  1  Charges\n");
    EXPECT_EQ(textOf("critChance: 5, dashBonus: 1"), "");
    EXPECT_EQ(Hub().GetStatText({}), "");
}

TEST_F(Languages, FinishedAchievementDescribesItsLastLevel)
{
    EXPECT_EQ(Data().GetAchievements()[0]->GetAchievementDescription(5), "30 coins in the abyss");
}

} // namespace
