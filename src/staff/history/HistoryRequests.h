#pragma once

#include "core/request/Request.h"
#include "core/request/RowLayout.h"

#include <QDate>

// The requests of a rider's evaluations and cash entries, and the fields of their rows.

namespace staff {

/// A page of one rider's records in a period.
struct PeriodPage {
    qint64 position = 0; ///< A page number or the serial of the last entry received.
    int rowCount = 0;
    QDate from;
    QDate to;
    QString riderCode;
};

/// The evaluations, paged by page number.
Request evaluationsRequest(const PeriodPage& page);
enum class PointField { Time, Evaluator, EvaluatorCode, Score, Count };
const RowLayout& evaluationLayout();

/// The cash entries, paged by the serial of the last entry received.
Request cashEntriesRequest(const PeriodPage& page);
enum class CashField { Serial, Time, Kind, Memo, Added, Balance, DayNumber, Count };
const RowLayout& cashEntryLayout();

} // namespace staff
