#pragma once

#include "platform/scene/Object.h"

class AchievementProgressPoint;
class Equipment;
class Image;
class Material;
class SpriteBehavior;
class Text;

/// One achievement: a row of the list with its progress, or the popup that announces a level.
class AchievementElement final : public Component {
public:
    Ref<Image> icon;
    Ref<Text> name;
    Ref<Text> desc;
    Ref<Object> achievementLevelObj;
    Ref<Text> achievementLevelText; ///< The points earned.
    Ref<Text> progressText;
    Ref<Object> progressBar; ///< Its width is scaled by the progress.
    Ref<Object> progressObj;
    Ref<Object> completeObj;
    Ref<Object> activeObj; ///< Shown once a level is reached.
    Ref<Object> popupBgObj;
    Ref<SpriteBehavior> achievedFx; ///< May be none.
    Ref<AchievementProgressPoint> progressPointPrefab;
    Ref<Object> progressPointsZone;

    DATA_FIELDS(icon, name, desc, achievementLevelObj, achievementLevelText, progressText, progressBar, progressObj,
                completeObj, activeObj, popupBgObj, achievedFx, progressPointPrefab, progressPointsZone)

    void Set(Ref<Equipment> achievement, bool forPopup);

private:
    Material& imgMat() const; ///< The icon's own, so greying it leaves other rows alone.
    void ShowProgress(Equipment& achievement, int level);
    void ShowMarkers(int level, int levelCount);

    std::vector<Ref<AchievementProgressPoint>> progressPoints;
};
