/*
 * Makes up statistics that stay alike from one request to the next. A request's range becomes a
 * Span, branchLines or periodLines turns it into one Line per row, and replyOf lets a row function
 * fill in the fields; riders and stores build their Lines themselves. Each Line has its own Dice,
 * seeded from its title, and everything in the row is derived from its number of orders. Each draw
 * moves the dice on, so the order of the draws in a row function decides its figures.
 */
#include "standin/agency/Agency.h"
#include "standin/agency/Dice.h"
#include "standin/frame/Area.h"

#include <cmath>

// The statistics. The agency has no past, so its figures are made up, alike at every asking.

namespace standin {
namespace {

// Both ends belong to the span.
struct Span {
    QDate first;
    QDate last;

    /// From "yyyyMMdd" or "yyyyMM".
    static Span of(const QString& start, const QString& end)
    {
        // The length of the start alone decides the form, so both ends must be written alike. A
        // month parses to its first day; one month on and one day back gives the last day of the
        // closing month, whatever its length.
        if (start.size() == 6)
            return {QDate::fromString(start, "yyyyMM"), QDate::fromString(end, "yyyyMM").addMonths(1).addDays(-1)};
        return {QDate::fromString(start, "yyyyMMdd"), QDate::fromString(end, "yyyyMMdd")};
    }

    // The added 1 counts the first day too, so a span from a day to itself has 1 day. An end
    // before the start gives 0 instead of a negative number.
    int days() const { return std::max<int>(0, first.daysTo(last) + 1); }
};

/// What one row stands for: its name and how many orders were completed.
struct Line {
    QString name;
    qint64 orders = 0;
    Dice dice;

    Line(const QString& title, qint64 usualOrders)
        : name(title)
        , dice(qChecksum(title.toUtf8()))
    {
        // Set in the body because some() draws from dice, which is declared after orders and so is
        // not yet built when orders is initialised.
        orders = some(usualOrders, 70, 130);
    }

    qint64 some(qint64 whole, int leastPercent, int mostPercent)
    {
        // Multiplying before dividing keeps small numbers from vanishing; the rest is cut off. 400
        // orders at 93 percent give 372, and 5 give 4.
        return whole * dice.between(leastPercent, mostPercent) / 100;
    }
};

constexpr int BranchOrdersADay = 400;
constexpr int Fee = 3500;
constexpr int Commission = 300;

double percent(qint64 part, qint64 whole)
{
    // Rounds to two decimals: 1 of 3 becomes 3333.3, then 3333, then 33.33. A whole of 0 gives 0,
    // as there is nothing to divide by.
    return whole == 0 ? 0 : std::round(part * 10000.0 / whole) / 100;
}

QList<Line> branchLines(Agency& agency, const QString& headOffice, const QString& target, Span span)
{
    QList<Line> lines;
    for (const Branch& branch : agency.branches) {
        // No target, or the head office itself as target, means all its branches. A branch of
        // another head office is left out even if it is the target.
        if (branch.headOffice == headOffice && (target.isEmpty() || target == headOffice || target == branch.code))
            lines << Line(branch.name, BranchOrdersADay * span.days());
    }
    return lines;
}

QList<Line> periodLines(Agency& agency, const QString& unit, Span span)
{
    const bool byMonth = unit == u"2";
    QList<Line> lines;
    // Days after the business date get no line. A month counts as 30 days whatever its length, so
    // its usual number is 12,000 orders.
    for (QDate day = span.first; day.isValid() && day <= std::min(span.last, agency.businessDate());
         day = byMonth ? day.addMonths(1) : day.addDays(1))
        lines << Line(day.toString(byMonth ? "yyyy-MM" : "yyyy-MM-dd"), BranchOrdersADay * (byMonth ? 30 : 1));
    return lines;
}

Reply replyOf(QList<Line> lines, const std::function<Row(Line&)>& rowOf)
{
    // The lines come by value and are passed on as mutable references, since a row function draws
    // from their dice.
    Rows rows;
    for (Line& line : lines)
        rows << rowOf(line);
    return {.rows1 = rows};
}

Row periodRow(Line& line)
{
    const qint64 all = line.orders;
    const qint64 own = line.some(all, 78, 92);
    const qint64 taken = line.some(all, 5, 15);
    const qint64 prepaid = line.some(all, 50, 65);
    const qint64 cash = line.some(all, 5, 12);
    const qint64 cancelled = line.some(all, 1, 4);

    // Cancelled orders come on top of the completed ones: 400 completed and 12 cancelled make 412,
    // and the last field is then 12 of 412, or 2.91 percent.
    Row row{line.name, all, all * Commission, all + cancelled};
    for (const auto& [part, whole] : {std::pair{own, all}, {all - own, all}, {taken, taken + own}})
        row << part << percent(part, whole) << part * Commission;
    // The third part is what remains. Prepaid and cash are drawn at no more than 65 and 12
    // percent, so it cannot fall below zero.
    for (const qint64 part : {prepaid, cash, all - prepaid - cash})
        row << part << percent(part, all);
    return row << cancelled << percent(cancelled, cancelled + all);
}

Row accountRow(Line& line)
{
    const qint64 taxed = line.some(line.orders, 55, 75);
    Row row{AccountLevel::Branch, line.name, line.orders * 260};
    for (const qint64 orders : {taxed, line.orders - taxed})
        row << orders * Fee << orders * Commission << orders * (Fee - Commission);
    // Nine fields are set by now; the others up to 20 are drawn.
    while (row.size() < 20)
        row << line.some(line.orders, 5, 90) * 100;
    return row;
}

Row spreadRow(Line& line, const QList<int>& weights)
{
    QList<qint64> parts;
    // Dividing by the sum of the weights lets a list add up to anything but 0: the 24 weights
    // registered below make 104. Each share is then varied by up to 15 percent.
    for (const int weight : weights)
        parts << line.some(line.orders * weight / std::reduce(weights.begin(), weights.end()), 85, 115);
    // The total is the sum of the varied parts, not line.orders, so that the parts add up to the
    // total shown.
    const qint64 all = std::reduce(parts.begin(), parts.end());
    Row row{line.name, all};
    for (const qint64 part : parts)
        row << part << percent(part, all);
    return row;
}

RequestHandler forBranch(Row (*rowOf)(Line&))
{
    return [rowOf](Agency& agency, const Request& request) {
        const auto [id, type, target, unit, start, end] = request.first<6>();
        return replyOf(periodLines(agency, unit, Span::of(start, end)), rowOf);
    };
}

/// The range and the grouping are the last three parameters.
RequestHandler forHeadOffice(Row (*rowOf)(Line&))
{
    return [rowOf](Agency& agency, const Request& request) {
        const auto [id, type, headOffice, target, unit] = request.first<5>();
        // Counted from the end because the two requests differ in length: with 8 parameters the
        // range is at 5 and 6 and the grouping at 7, with 9 they are one further on.
        const qsizetype last = request.params.size() - 1;
        const Span span = Span::of(request.text(last - 2), request.text(last - 1));
        const bool byTarget = request.text(last) == u"1";
        return replyOf(byTarget ? branchLines(agency, headOffice, target, span) : periodLines(agency, unit, span),
                       rowOf);
    };
}

RequestHandler spreadOver(const QList<int>& weights)
{
    // The weights are captured by value, since the lists passed at registration are gone when a
    // request arrives. The inner lambda may use a reference, as replyOf is done with it before
    // returning.
    return [weights](Agency& agency, const Request& request) {
        const auto [id, type, headOffice, target, start, end] = request.first<6>();
        return replyOf(branchLines(agency, headOffice, target, Span::of(start, end)),
                       [&](Line& line) { return spreadRow(line, weights); });
    };
}

Reply riders(Agency& agency, const Request& request)
{
    const auto [id, type, branch, unit, start, end] = request.first<6>();
    Rows rows;
    for (const Rider& rider : agency.riders) {
        if (rider.branch != branch)
            continue;
        Line line(rider.name, 35 * Span::of(start, end).days());
        const qint64 taxed = line.some(line.orders, 55, 75);
        const qint64 own = line.orders - taxed;
        // 3.3 percent of what is left after the commission, cut to a whole number: 10 orders leave
        // 32,000, so the tax is 1,056 and 30,944 is paid out.
        const qint64 tax = own * (Fee - Commission) * 33 / 1000;
        rows << Row{rider.code.right(3),
                    rider.code,
                    rider.name,
                    line.orders,
                    taxed,
                    taxed * Fee,
                    taxed * Commission,
                    taxed * (Fee - Commission),
                    own,
                    own * Fee,
                    own * Commission,
                    tax,
                    own * (Fee - Commission) - tax,
                    line.some(line.orders, 0, 60) * 1000,
                    {},
                    line.dice.between(0, 3) * 5000,
                    {},
                    line.dice.between(0, 2) * 12000};
    }
    return {.rows1 = rows};
}

Reply stores(Agency& agency, const Request& request)
{
    const auto [id, type, headOffice, branch, unit, start, end] = request.first<7>();
    Rows rows;
    for (const Store& store : agency.stores) {
        if (store.branch != branch)
            continue;
        Line line(store.name, 25 * Span::of(start, end).days());
        const qint64 done = line.orders;
        const qint64 cancelled = line.some(done, 1, 5);
        // Card and cash together stay at or below 52 percent, so the remaining orders in the row
        // below never turn negative.
        const qint64 card = line.some(done, 20, 40);
        const qint64 cash = line.some(done, 5, 12);
        const qint64 own = line.some(done, 78, 92);
        const int price = line.dice.between(140, 320) * 100;
        rows << Row{store.name,
                    done + cancelled,
                    done,
                    cancelled,
                    done - card - cash,
                    cash,
                    card,
                    done * price,
                    card * price,
                    percent(card, done),
                    price,
                    done,
                    own,
                    done - own,
                    own * Fee,
                    {},
                    (done - own) * Fee,
                    100'000,
                    line.some(done, 0, 20) * 100,
                    {},
                    {}};
    }
    return {.rows1 = rows};
}

const AreaRegistration registration({
    .requests = {{"CS02_02_V01", {fields(6), forBranch(periodRow)}},
                 {"CS02_03_V01", {fields(8), forHeadOffice(periodRow)}},
                 {"CS02_04_V01", {fields(6), spreadOver({18, 11, 12, 12, 13, 16, 18})}},
                 {"CS02_05_V01",
                  {fields(6), spreadOver({1, 3, 8, 12, 7, 4, 3, 4, 8, 13, 12, 9, 7, 5, 3, 2, 1, 1, 0, 0, 0, 0, 0, 1})}},
                 {"CS02_06_V01", {fields(6), forBranch(accountRow)}},
                 {"CS02_07_V01", {fields(9), forHeadOffice(accountRow)}},
                 {"CS02_08_V01", {fields(6), riders}},
                 {"CS02_09_V01", {fields(7), stores}}},
});

} // namespace
} // namespace standin
