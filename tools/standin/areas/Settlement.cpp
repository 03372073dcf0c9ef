/*
 * Serves the money side of the agency: it reads accounts and the ledger, and withdraw is the one
 * handler that moves cash. The agency's own ledger knows only the present, so older movements,
 * sums by item and debts are drawn from Dice seeded by the day, which ties the figures to the day
 * asked for. partyOf turns a code into a level and a name, and partiesOf lists the parties around
 * an owner; most rows are built on these two. The order of draws is part of the result: an added
 * or moved draw changes the figures after it.
 */
#include "standin/agency/Agency.h"
#include "standin/agency/Dice.h"
#include "standin/agency/TextMarks.h"
#include "standin/frame/Area.h"

// The cash ledger, withdrawals, the targets of pay transfers, the sums by item and the outstanding amounts.

namespace standin {
namespace {

constexpr int ItemCount = 13;

struct CashType {
    // An index into GroupNames, counted from 0; cashGroups sends it one higher.
    int group;
    int code;
    QString purpose; ///< How the purposes of its movements begin.
};

// The position is the group's number, so a new order here would regroup the entries of CashTypes.
const QStringList GroupNames{"배달 정산", "관리비", "송금", "입출금"};

/// The last one takes every other purpose.
const QList<CashType> CashTypes{{0, 2001, "배달대행료"},
                                {0, 2002, "건당관리비"},
                                {1, 3001, "배송관리비"},
                                {2, 1005, "페이송금"},
                                {2, 1006, "송금"},
                                {3, 1002, "출금"},
                                {3, 1001, ""}};

struct Party {
    Field level;
    QString code;
    QString name;
};

// The tables are tried in turn and the first hit decides the level. A code found in none gives a
// Party with blank fields, which ledgerRow sends as it is.
Party partyOf(Agency& agency, const QString& code)
{
    if (const HeadOffice* office = agency.headOffices.find(code))
        return {AccountLevel::HeadOffice, code, office->name};
    if (const Branch* branch = agency.branches.find(code))
        return {AccountLevel::Branch, code, branch->name};
    if (const Store* store = agency.stores.find(code))
        return {AccountLevel::Store, code, store->name};
    if (const Rider* rider = agency.riders.find(code))
        return {AccountLevel::Rider, code, rider->name};
    return {};
}

QDate dateOf(const QString& digits)
{
    // Text that is not a date in this form gives an invalid QDate, which is why the loops over
    // days test isValid().
    return QDate::fromString(digits, "yyyyMMdd");
}

/// The branch itself, or the branches of the head office.
bool belongsTo(Agency& agency, const QString& branch, const QString& owner)
{
    return branch == owner || agency.branches.at(branch).headOffice == owner;
}

/// The stores or the riders below a head office or a branch; else the offices around it.
QList<Party> partiesOf(Agency& agency, const QString& owner, AccountLevel level)
{
    // Only the codes of the level asked for are gathered, and the names follow at the end. At the
    // branch level a head office gives all its branches and a branch gives itself; at the head
    // office level the owner has to be a branch, whose head office is the answer.
    QStringList codes;
    // Stores and riders both have a branch and a code, so one generic lambda serves the two
    // tables.
    const auto collect = [&](auto& table) {
        for (const auto& record : table) {
            if (belongsTo(agency, record.branch, owner))
                codes << record.code;
        }
    };
    if (level == AccountLevel::Store)
        collect(agency.stores);
    if (level == AccountLevel::Rider)
        collect(agency.riders);
    for (const Branch& branch : agency.branches) {
        if (level == AccountLevel::Branch && belongsTo(agency, branch.code, owner))
            codes << branch.code;
        if (level == AccountLevel::HeadOffice && branch.code == owner)
            codes << branch.headOffice;
    }

    QList<Party> parties;
    for (const QString& code : codes)
        parties << partyOf(agency, code);
    return parties;
}

Reply cashGroups(Agency&, const Request&)
{
    Reply reply;
    // Both lists send the group counted from 1, so that the first field of a type's row finds its
    // group.
    for (int group = 0; group < GroupNames.size(); ++group)
        reply.rows1 << sparseRow(4, {{0, group + 1}, {3, GroupNames[group]}});
    for (const CashType& type : CashTypes)
        reply.rows2 << Row{type.group + 1, type.code};
    return reply;
}

/// The agency's own ledger starts today. Each earlier day gets a few movements that cancel out.
QList<CashEntry> earlierEntries(Agency& agency, const Account& account, QDate day)
{
    const QList<Party> stores = partiesOf(agency, account.code, AccountLevel::Store);
    Dice dice(day.toJulianDay());
    QList<CashEntry> entries;
    qint64 taken = 0;
    // Four receipts, at the hours from 10 to 13. Without stores there are none, and the entry at
    // 18:00 then moves 0.
    for (int hour = 10; hour < 14 && !stores.isEmpty(); ++hour) {
        const int amount = dice.between(3, 22) * 5000;
        taken += amount;
        entries << CashEntry{QDateTime(day, QTime(hour, dice.between(0, 59))),
                             account.code,
                             dice.pick(stores).code,
                             amount,
                             account.balance + taken,
                             "배송관리비"};
    }
    // Taking out the day's whole sum brings the balance back to where it began. Receipts of
    // 15,000, 20,000, 50,000 and 15,000 end with a withdrawal of 100,000, so every earlier day
    // starts and ends at the account's present balance.
    return entries << CashEntry{QDateTime(day, QTime(18, 0)), account.code, {}, -taken, account.balance, "출금"};
}

Row ledgerRow(Agency& agency, const CashEntry& entry, qsizetype serial)
{
    // The first match wins, so the entry for all other purposes must stay last in CashTypes. A
    // purpose that begins with "페이송금" gets 1005.
    const auto type =
        std::ranges::find_if(CashTypes, [&](const CashType& known) { return entry.purpose.startsWith(known.purpose); });
    const Party party = partyOf(agency, entry.counterpart);
    const Order* order = agency.orders.find(entry.order);
    return {serial,
            entry.time,
            entry.purpose,
            QString(party.name + " " + entry.purpose).trimmed(),
            entry.amount,
            entry.balance,
            order ? Field(order->serial) : Field(),
            entry.order,
            type->code,
            party.level,
            party.code,
            party.name};
}

Reply ledger(Agency& agency, const Request& request)
{
    const auto [from, to, level, holder] = request.first<4>();
    const Account& account = agency.accounts.at(holder);
    QList<CashEntry> entries;
    // Made-up days end before the business date; from then on the agency's own ledger speaks, so
    // no day is filled from both.
    for (QDate day = dateOf(from); day.isValid() && day <= dateOf(to) && day < agency.businessDate();
         day = day.addDays(1))
        entries += earlierEntries(agency, account, day);
    for (const CashEntry& entry : agency.ledger) {
        if (entry.account == holder && entry.time.date() >= dateOf(from) && entry.time.date() <= dateOf(to))
            entries << entry;
    }

    Rows newestFirst;
    // Walking backwards puts the last entry first, while the serial follows the position: three
    // entries go out as 48,003, 48,002 and 48,001.
    for (qsizetype index = entries.size() - 1; index >= 0; --index)
        newestFirst << ledgerRow(agency, entries[index], 48'001 + index);
    return {.rows1 = newestFirst};
}

Reply withdrawalAccount(Agency& agency, const Request& request)
{
    const Account& account = agency.accounts.at(request.text(1));
    return {.rows1 = {Row{account.balance, account.deposit, account.outstanding, account.available(), "088",
                          "110123456789", partyOf(agency, account.code).name}}};
}

Reply withdraw(Agency& agency, const Request& request)
{
    const Account& account = agency.accounts.at(request.text(6));
    const qint64 amount = request.number(1);
    checkPin(request.text(0));
    // The whole available sum may be withdrawn, but not zero, a negative amount or more. The check
    // stands before moveCash, so a refused amount leaves the account as it was.
    if (amount <= 0 || amount > account.available())
        throw Refusal{"출금할 수 없는 금액입니다."};
    moveCash(agency, {account.code, {}, amount, "출금"});
    return {};
}

Row payTargetRow(Agency& agency, const Party& party)
{
    const Store* store = agency.stores.find(party.code);
    const Rider* rider = agency.riders.find(party.code);
    const Branch* branch = agency.branches.find(party.code);
    // The office above is the branch for a store or a rider and the head office for a branch; a
    // head office stands above itself.
    const QString above = store ? store->branch : rider ? rider->branch : branch ? branch->headOffice : party.code;
    // Only stores and riders pass on a status of their own here; offices count as active.
    const Status status = store ? store->status : rider ? rider->status : Status::Active;
    return {party.code, party.name, above, partyOf(agency, above).name, agency.accounts.at(party.code).balance, status};
}

Reply payTargets(Agency& agency, const Request& request)
{
    const auto [headOffice, branch] = request.first<2>();
    Rows rows;
    for (const Party& party :
         partiesOf(agency, branch.isEmpty() ? headOffice : branch, AccountLevel(request.number(2))))
        rows << payTargetRow(agency, party);
    return {.rows1 = rows};
}

Reply groupStores(Agency& agency, const Request& request)
{
    // The stores are matched by delivery group, not by branch, so stores of other branches in the
    // same group are listed too.
    const QString group = agency.branches.at(request.text(0)).group;
    Rows rows;
    for (const Store& store : agency.stores) {
        if (store.group == group)
            rows << payTargetRow(agency, partyOf(agency, store.code));
    }
    return {.rows1 = rows};
}

Reply itemSums(Agency& agency, const Request& request)
{
    const auto [level, holder, from, to] = request.first<4>();
    Rows rows;
    for (QDate day = dateOf(from); day.isValid() && day <= std::min(dateOf(to), agency.businessDate());
         day = day.addDays(1)) {
        // The last digit of the holder's code shifts the seed, so that holders do not all show the
        // same sums. A last character that is not a digit counts as 0.
        Dice dice(day.toJulianDay() + holder.right(1).toInt());
        Row row{day};
        // About one item in five stays blank. A draw of 20 gives 2,000, or -2,000 for item 8, the
        // only one that is negative. With the day in front, a row has 14 fields.
        for (int item = 1; item <= ItemCount; ++item)
            row << (dice.oneIn(5) ? Field() : Field(dice.between(5, 900) * (item == 8 ? -100 : 100)));
        rows << row;
    }
    return {.rows1 = rows};
}

/// Every third party owes, or is owed, something on a day; what is older than three days has been settled.
Rows debts(Agency& agency, const Request& request, const QString& item)
{
    const auto [level, owner, from, to, wanted] = request.first<5>();
    Rows rows;
    // The days run backwards from the end of the range, but not from later than the business date,
    // so the newest debts come first.
    for (QDate day = std::min(dateOf(to), agency.businessDate()); day.isValid() && day >= dateOf(from);
         day = day.addDays(-1)) {
        Dice dice(day.toJulianDay());
        // Kept as a number because it is sent and compared with the wanted state: a debt three
        // days old gives 0, one four days old gives 1.
        const int settled = day.daysTo(agency.businessDate()) > 3;
        for (const Party& party : partiesOf(agency, owner, AccountLevel(level.toInt()))) {
            // "9" asks for both states. As all debts of a day share one state, the filter keeps or
            // drops whole days and does not disturb the draws of the days it keeps.
            if (!dice.oneIn(3) || (wanted != u"9" && wanted.toInt() != settled))
                continue;
            const QDateTime time(day, QTime(5, 0));
            Row row{rows.size() + 1,
                    time,
                    party.level,
                    party.code,
                    dice.between(2, 30) * 1000,
                    party.name + " 캐쉬 부족",
                    settled,
                    settled ? time.addDays(2) : QDateTime()};
            // With an item the row gets it before the name and has 10 fields; without one it has
            // 9.
            rows << (item.isEmpty() ? row << party.name : row << item << party.name);
        }
    }
    // Past the first debt, every so many memos hold the mark while the debts are marked.
    TextMarks& marks = agency.state<TextMarks>();
    for (qsizetype index = 0; index < rows.size(); ++index) {
        // Field 5 is the memo. A copy is handed to the marks and written back only when take()
        // says so; field 0, the number of the debt, goes along to tell which row it was.
        QString memo = rows[index][5].text;
        if (marks.take("debts", memo, int(index - 1), {rows[index][0].text}))
            rows[index][5] = memo;
    }
    return rows;
}

Reply receivables(Agency& agency, const Request& request)
{
    return {.rows1 = debts(agency, request, "배송관리비")};
}

Reply unpaid(Agency& agency, const Request& request)
{
    // No item is given, so these rows lack the field that receivables puts before the name.
    return {.rows1 = debts(agency, request, {})};
}

/// The debts' memos are marked as they are sent.
void markDebts(Agency&) {}

const AreaRegistration registration({
    .requests = {{"CS04_05_V02", {fields(2), cashGroups}},
                 {"CS04_01_V04", {fields(4), ledger}},
                 {"CS04_02_V01", {fields(2), withdrawalAccount}},
                 {"CS04_03_V01", {fields(8), withdraw}},
                 {"CS06_02_V01", {fields(3), payTargets}},
                 {"CS06_01_V01", {fields(1), groupStores}},
                 {"CS04_04_V02", {fields(4), itemSums}},
                 {"CS06_04_V01", {fields(6), receivables}},
                 {"CS06_03_V01", {fields(5), unpaid}}},
    .marks = {{"debts", markDebts}},
});

} // namespace
} // namespace standin
