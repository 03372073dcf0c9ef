/*
 * Checks the clock against a delivery group's hours, which count only when switched on with both
 * ends filled.
 */
#include "core/domain/WorkingHours.h"

#include "core/text/Times.h"
#include "core/ugnl.h"

bool isWithinWorkingHours(const TDVRY_GRP_INFO& group)
{
    if (group.BMNG_TIME != "Y" || group.MNG_STIME.trimmed().isEmpty() || group.MNG_ETIME.trimmed().isEmpty())
        return true;
    return IsTimeInRange(GetNowStr(TimeFormat::HourMinuteDigits), group.MNG_STIME, group.MNG_ETIME);
}
