#pragma once

#include "core/records/User.h"

/// Whether the user holds the rights of the given grade. A smaller grade holds more rights.
inline bool CheckAuthGrade(int grade)
{
    return grade >= USER_INFO.UserAuthGrade;
}
