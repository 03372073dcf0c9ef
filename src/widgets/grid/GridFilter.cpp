/*
 * Builds conditions on grid records as closures that work in two stages. A static factory captures
 * a column and its operands in a binder; bind() then hands the binder a model and gets back a test
 * that takes only a record number. Conditions on one column go through onCell(), which resolves
 * the column while binding, and all() and any() go through group(), which binds its members in
 * turn. A bound test refers to the model, so it must not outlive it.
 */
#include "widgets/grid/GridFilter.h"

#include "widgets/grid/GridModel.h"

#include <algorithm>

namespace {

// Matches in one pass and remembers only the latest "%", so it needs no recursion. The text is
// folded character by character here, but the pattern is not: it has to arrive folded, as like()
// passes it.
bool matchesPattern(QStringView text, QStringView pattern)
{
    qsizetype at = 0;
    qsizetype patternAt = 0;
    qsizetype afterWildcard = -1;
    qsizetype retryAt = 0;
    while (at < text.size()) {
        const bool patternLeft = patternAt < pattern.size();
        if (patternLeft && pattern[patternAt] == u'%') {
            afterWildcard = ++patternAt;
            retryAt = at;
        } else if (patternLeft && (pattern[patternAt] == u'_' || pattern[patternAt] == text[at].toCaseFolded())) {
            ++patternAt;
            ++at;
        } else if (afterWildcard >= 0) {
            // Lets the latest "%" swallow one more character and tries again. With "abcbd" and
            // "%bd", the "b" at 1 matches but "c" fails against "d"; the search resumes at 2 and
            // succeeds from 3.
            patternAt = afterWildcard;
            at = ++retryAt;
        } else {
            return false;
        }
    }
    // The text is used up, so what is left of the pattern may only be "%". An empty pattern
    // therefore matches only an empty text.
    return std::ranges::all_of(pattern.mid(patternAt), [](QChar rest) { return rest == u'%'; });
}

/// Ignoring case is slow, and pointless for Hangul and digits.
Qt::CaseSensitivity sensitivityFor(const QString& text)
{
    return text.toLower() == text.toUpper() ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

} // namespace

GridFilter GridFilter::all(std::vector<GridFilter> filters)
{
    return group(std::move(filters), false);
}

GridFilter GridFilter::any(std::vector<GridFilter> filters)
{
    return group(std::move(filters), true);
}

GridFilter GridFilter::equal(const ColumnId& column, const CellValue& value)
{
    return comparing(column, value, [](int order) { return order == 0; });
}

GridFilter GridFilter::notEqual(const ColumnId& column, const CellValue& value)
{
    return comparing(column, value, [](int order) { return order != 0; });
}

GridFilter GridFilter::less(const ColumnId& column, const CellValue& value)
{
    return comparing(column, value, [](int order) { return order < 0; });
}

GridFilter GridFilter::lessOrEqual(const ColumnId& column, const CellValue& value)
{
    return comparing(column, value, [](int order) { return order <= 0; });
}

// Compares the value's text rather than the displayed one, exactly and with case.
GridFilter GridFilter::inList(const ColumnId& column, const QStringList& values)
{
    return onCell(column, [set = QSet(values.begin(), values.end())](const GridModel& model, int record, int index) {
        return set.contains(model.value(record, index).toText());
    });
}

GridFilter GridFilter::like(const ColumnId& column, const QString& pattern)
{
    return onCell(column, [folded = pattern.toCaseFolded()](const GridModel& model, int record, int index) {
        return matchesPattern(model.value(record, index).toText(), folded);
    });
}

GridFilter GridFilter::contains(const ColumnId& column, const QString& text)
{
    // A filter without a binder gives a null test, which group() leaves out.
    if (text.isEmpty())
        return {};
    return onCell(column, [text, sensitivity = sensitivityFor(text)](const GridModel& model, int record, int index) {
        return model.value(record, index).toText().contains(text, sensitivity);
    });
}

GridFilter GridFilter::shows(const ColumnId& column, const QString& text)
{
    if (text.isEmpty())
        return {};
    return onCell(column, [text, sensitivity = sensitivityFor(text)](const GridModel& model, int record, int index) {
        // Nobody types the thousands separators of an amount.
        return (model.columns()[index].isNumeric() && model.value(record, index).toText().contains(text))
               || model.displayText(record, index).contains(text, sensitivity);
    });
}

GridFilter GridFilter::showsOneOf(const ColumnId& column, const QSet<QString>& texts)
{
    return onCell(column, [texts](const GridModel& model, int record, int index) {
        return texts.contains(model.displayText(record, index));
    });
}

GridFilter GridFilter::fromBinder(Binder bind)
{
    GridFilter filter;
    filter.m_bind = std::move(bind);
    return filter;
}

GridFilter GridFilter::onCell(const ColumnId& column, CellTest test)
{
    return fromBinder([column, test = std::move(test)](const GridModel& model) -> Test {
        // The index is looked up once per binding, not once per record; a test keeps it even if
        // the columns are rearranged later.
        return
            [&model, test, index = model.columns().resolve(column)](int record) { return test(model, record, index); };
    });
}

GridFilter GridFilter::comparing(const ColumnId& column, const CellValue& value, bool (*accepts)(int order))
{
    return onCell(column, [value, number = value.toNumber(), accepts](const GridModel& model, int record, int index) {
        const CellValue cell = model.value(record, index);
        // A numeric column makes even a text operand a number: less than "9" then rejects 10,
        // which as a text would sort before "9".
        const bool numeric = value.isNumber() || model.columns()[index].isNumeric();
        return accepts(numeric ? cell.toNumber().compare(number) : cell.compare(value));
    });
}

GridFilter GridFilter::group(std::vector<GridFilter> filters, bool decisive)
{
    return fromBinder([filters = std::move(filters), decisive](const GridModel& model) -> Test {
        std::vector<Test> tests;
        for (const GridFilter& filter : filters) {
            // A member that imposes nothing is dropped instead of counting as passed; otherwise
            // one empty filter in any() would let every record through.
            if (Test test = filter.bind(model))
                tests.push_back(std::move(test));
        }
        if (tests.empty())
            return {};
        return [tests = std::move(tests), decisive](int record) {
            const bool decided = std::ranges::any_of(tests, [&](const Test& test) { return test(record) == decisive; });
            // For any(), one passing member makes both sides true. For all(), one failing member
            // sets `decided`, which then differs from false, so the record is rejected.
            return decided == decisive;
        };
    });
}
