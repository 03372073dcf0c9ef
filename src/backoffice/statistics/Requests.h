#pragma once

#include "core/request/Request.h"

namespace statistics {

enum class Subject { Period, Weekday, Hour, Account, Rider, Store };

/// What the operator asks of a view.
struct Query {
    enum class Unit { Day = 1, Month = 2 };
    enum class Grouping { ByTarget = 1, ByPeriod = 2 };

    int targetTag = 0; // see OrganisationTag
    QString target;
    Unit unit = Unit::Day;
    QString start; // "yyyymmdd" or "yyyymm"
    QString end;
    Grouping grouping = Grouping::ByPeriod;
};

/// The fields of a reply row are the view's columns, in order.
Request statisticsRequest(Subject subject, const Query& query);

} // namespace statistics
