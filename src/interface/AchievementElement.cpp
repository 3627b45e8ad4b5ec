/*
 * Fills one element from an achievement. Set hides the progress parts first, then writes the icon
 * and the texts. For a list row it goes on to ShowProgress, which picks the completed mark, a bar
 * or a row of markers; the popup stops before that.
 */
#include "interface/AchievementElement.h"

#include "core/Equipment.h"
#include "interface/AchievementProgressPoint.h"
#include "interface/SpriteBehavior.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

void AchievementElement::Set(Ref<Equipment> achievement, bool forPopup)
{
    const int level = achievement->GetAchievementLevel();
    const bool earned = forPopup || level > 0;

    progressObj->SetActive(false);
    completeObj->SetActive(false);
    popupBgObj->SetActive(forPopup);
    activeObj->SetActive(level > 0);
    achievementLevelObj->SetActive(earned);
    achievementLevelText->text = std::to_string(achievement->GetAchievementPoints());

    icon->sprite = achievement->icon;
    // Grey until a level is reached, while the popup is in full colour.
    imgMat().SetFloat("_Saturation", earned ? 1 : 0);
    name->text = achievement->GetAchievementName();

    // The popup tells what has just been done, and the list what comes next.
    desc->text = achievement->GetAchievementDescription(forPopup ? level - 1 : level);
    // The popup leaves the achieved flag set, so a list row filled later can still play the
    // effect.
    if (forPopup)
        return;

    ShowProgress(*achievement, level);
    // The flag is cleared before achievedFx is looked at, so it is spent even on a row without an
    // effect.
    if (std::exchange(achievement->achieved, false) && achievedFx)
        achievedFx->Fade(true);
}

Material& AchievementElement::imgMat() const
{
    return icon->material;
}

void AchievementElement::ShowProgress(Equipment& achievement, int level)
{
    const int levelCount = static_cast<int>(achievement.achievementValues.size());
    // Checked first, since level indexes achievementValues below and would be past its end once
    // every level is done.
    if (level >= levelCount) {
        completeObj->SetActive(true);
    } else if (achievement.achievementProgress) {
        const int value = achievement.GetCurrentAchievementValue();
        const int target = achievement.achievementValues[level];
        progressObj->SetActive(true);
        progressText->text = fmt::format("{} / {}", value, target);
        progressBar->SetLocalScale({static_cast<float>(value) / static_cast<float>(target), 1, 1});
    } else if (levelCount > 1) {
        ShowMarkers(level, levelCount);
    }
}

void AchievementElement::ShowMarkers(int level, int levelCount)
{
    // With level 1 of 3 the markers read Done, Current, Ahead.
    for (int i = 0; i < levelCount; ++i) {
        progressPoints.push_back(Instantiate(progressPointPrefab, progressPointsZone));
        if (i < level)
            progressPoints.back()->Set(LevelProgress::Done);
        else
            progressPoints.back()->Set(i == level ? LevelProgress::Current : LevelProgress::Ahead);
    }
}
