/*
 * Looks the stats up anew on each call and keeps the result.
 */
#include "core/Overload.h"

#include "core/StatList.h"

Ref<StatList> Overload::GetStats()
{
    stats = object->Get<StatList>();
    return stats;
}
