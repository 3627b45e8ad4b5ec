#pragma once

#include "platform/scene/Object.h"

enum class LevelProgress { Ahead, Current, Done };

/// The marker of one level of an achievement that has no bar.
class AchievementProgressPoint final : public Component {
public:
    Ref<Object> wipObj;
    Ref<Object> doneObj;

    DATA_FIELDS(wipObj, doneObj)

    void Set(LevelProgress type)
    {
        wipObj->SetActive(type == LevelProgress::Current);
        doneObj->SetActive(type == LevelProgress::Done);
    }
};
