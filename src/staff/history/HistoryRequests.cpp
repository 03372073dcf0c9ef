#include "staff/history/HistoryRequests.h"

#include "core/text/Times.h"

namespace staff {
namespace {

Params pageParams(const PeriodPage& page)
{
    return {page.position, page.rowCount, formatDate(page.from), formatDate(page.to), page.riderCode};
}

} // namespace

/// The evaluator's name between the time and the evaluator's code.
const RowLayout& evaluationLayout()
{
    using enum PointField;
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(Time, "Time")
                                        .with(FieldForm::FreeText, {Evaluator})
                                        .with(FieldForm::DateTime, {Time})
                                        .with(FieldForm::Code, {EvaluatorCode})
                                        .with(FieldForm::Number, {Score});
    return layout;
}

/// The memo between the kind and the amounts.
const RowLayout& cashEntryLayout()
{
    using enum CashField;
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(Serial, "Serial")
                                        .with(FieldForm::FreeText, {Memo})
                                        .with(FieldForm::Number, {Serial, Added, Balance, DayNumber})
                                        .with(FieldForm::DateTime, {Time})
                                        .with(FieldForm::Code, {Kind});
    return layout;
}

Request evaluationsRequest(const PeriodPage& page)
{
    return {.id = "CS07_23_V01", .params = pageParams(page)};
}

Request cashEntriesRequest(const PeriodPage& page)
{
    return {.id = "CS07_22_V01", .params = pageParams(page)};
}

} // namespace staff
