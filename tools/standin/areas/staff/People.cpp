/*
 * Loads and saves the personnel records that People holds, and invents the histories shown beside
 * them. A rider's data also lives in the agency's rider list and in the personnel file: openRider
 * copies it into a record, and mirror copies the shared fields back after a change. Handlers fetch
 * a record through personOf, change it in place and then call mirror if they touched a shared
 * field. Employees exist as records alone, so mirror does nothing for them.
 */
#include "standin/areas/staff/People.h"

#include "standin/agency/Dice.h"
#include "standin/areas/staff/Staff.h"
#include "standin/frame/Area.h"

#include <QtEndian>

// The editor of one rider or employee: basic data, pay terms, daily deductions, delivery settings, and the
// histories of a rider's evaluations and cash.

namespace standin {
namespace {

/// The first rider has a long history, so that paging shows.
int evaluationsOf(const Rider& rider, int index)
{
    // Drops the letter of the code and spreads the rest over 5 to 34: number 5 gives 5 + 35 % 30 =
    // 10.
    return index == 0 ? 120 : 5 + (rider.code.mid(1).toInt() * 7) % 30;
}

// Gives 8 to 12 entries to riders after the first; index 6 has 9.
int cashEntriesOf(int index)
{
    return index == 0 ? 50 : 8 + index % 5;
}

// Builds a record from the rider, the personnel file and the account. What these lack is worked
// out from the index, so a rider opens with the same values whenever the index is the same.
PersonRecord openRider(Agency& agency, const Rider& rider, int index)
{
    const PersonnelFile& file = fileOf(agency, rider);
    const Account* account = agency.accounts.find(rider.code);
    // The day stays within 1 to 28 and so exists in every month. Index 14 gives 15 March 1994.
    const QDate born = QDate(1980 + index % 20, 1 + index % 12, 1 + (index * 3) % 28);
    // A rider without an account still gets a bank code, and every fourth rider, from index 3 on,
    // has no resident number.
    PersonRecord record{.code = rider.code,
                        .kind = "W",
                        .store = agency.branches.at(rider.branch).masterStore,
                        .loginId = file.loginId,
                        .password = "pw" + rider.code.right(4),
                        .name = rider.name,
                        .employeeNumber = file.employeeNumber,
                        .devicePhone = rider.phone,
                        .mobilePhone = rider.phone,
                        .birth = born.toString("yyMMdd"),
                        .sex = index % 3 == 2 ? "F" : "M",
                        .firstWorkday = file.hiredOn.toString("yyyyMMdd"),
                        .address = "서울특별시 강남구 역삼동 " + QString::number(100 + index * 7),
                        .chargeBank = account ? account->bankCode : "004",
                        .status = int(rider.status),
                        .residentNumber = index % 4 == 3 ? QString() : born.toString("yyMMdd") + "1234567",
                        .legalName = rider.name,
                        .photo = file.photo};
    record.ratingCount = evaluationsOf(rider, index);
    // The record keeps a sum and a count instead of the average: 4.5 over 120 evaluations becomes
    // 540.
    record.ratingSum = qRound64(file.rating * record.ratingCount);
    record.ownBank = file.pay.bankCode;
    record.ownAccount = file.pay.bankAccount;
    record.accountHolder = file.pay.accountHolder;
    record.payBasis = QString::number(file.pay.basis);
    record.incomeKind = QString::number(file.pay.taxKind);
    record.payTime = QString::number(file.pay.period);
    record.amount = file.pay.amount;
    // Appending four zeros and cutting to eight characters fills up a four-digit value and leaves
    // an eight-digit one as it was.
    record.workHours = file.workHours + "0000";
    record.workHours.truncate(8);
    // The record writes "no group" as 0 where the personnel file has an empty text; mirror turns
    // it back.
    record.feeGroup = file.deductionGroup.isEmpty() ? "0" : file.deductionGroup;
    record.ownStoreValue = 500;
    record.otherStoreKind = "2";
    record.otherStoreValue = 10;
    return record;
}

/// The rows of a rider's evaluations, newest first, over the days of the period.
Rows evaluationRows(Agency& agency, const Rider& rider, int count)
{
    static const QString Evaluators[]{"고객", "가맹점", "관리자"};
    Rows rows;
    const QDateTime latest = agency.businessDayStart().addSecs(-3600);
    for (int index = 0; index < count; ++index) {
        // Steps back 72 minutes and one second per row, so the 120 rows of the first rider cover
        // nearly six days.
        const QDateTime time = latest.addSecs(-index * 4321);
        // The ratings run 4, 1, 3, 5, 2 and then repeat.
        rows << Row{time, cycle(Evaluators, index), serialCode("U", 1 + index % 9, 4), 1 + (index * 7 + 3) % 5};
    }
    Q_UNUSED(rider)
    return rows;
}

// The period is two neighbouring fields, and both its days count. Only the date is compared, so
// the whole last day is included.
bool inPeriod(const Request& request, qsizetype first, const QDateTime& time)
{
    const QDate from = QDate::fromString(request.text(first), "yyyyMMdd");
    const QDate to = QDate::fromString(request.text(first + 1), "yyyyMMdd");
    return time.date() >= from && time.date() <= to;
}

// Counts in the same order as the constructor of People, so a record opened later gets the index
// it would have had there. Returns -1 for an unknown code.
int riderIndex(Agency& agency, const QString& code)
{
    for (int index = 0; const Rider& rider : agency.riders) {
        if (rider.code == code)
            return index;
        ++index;
    }
    return -1;
}

// Filters the whole history by period first and cuts the page afterwards, so that pages are full
// and count only evaluations within the period.
Reply evaluations(Agency& agency, const Request& request)
{
    const auto [page, size] = std::pair{request.number(0), request.number(1)};
    const Rider& rider = agency.riders.at(request.text(4));
    Rows inRange;
    for (const Row& row : evaluationRows(agency, rider, personOf(agency, rider.code).ratingCount)) {
        // The row already holds the time as text, so it is parsed back. The format must match the
        // one the row writes, or no evaluation would fall within the period.
        if (inPeriod(request, 2, QDateTime::fromString(row[0].text, "yyyy-MM-dd HH:mm:ss")))
            inRange << row;
    }
    // Pages count from 1: page 2 of size 20 starts at row 20. A page past the end is empty.
    return {.rows1 = inRange.mid((page - 1) * size, size)};
}

// Pages by the last serial the caller has seen, not by page number: it returns up to size entries
// with a higher serial.
Reply cashEntries(Agency& agency, const Request& request)
{
    const auto [after, size] = std::pair{request.number(0), request.number(1)};
    const QString code = request.text(4);
    agency.riders.at(code);
    const int count = cashEntriesOf(riderIndex(agency, code));
    static const QString Kinds[]{"충전", "배달수수료", "관리비", "출금"};
    static const qint64 Amounts[]{50'000, -3'300, -300, -20'000};
    Rows rows;
    qint64 balance = 0;
    const QDateTime first = agency.businessDayStart().addDays(-6);
    for (int serial = 1; serial <= count && rows.size() < size; ++serial) {
        // The balance must also take in entries that are skipped, or a later page would start from
        // zero. With after = 3 the first row is serial 4, and its balance is 50,000 - 3,300 - 300
        // - 20,000 = 26,400.
        const qint64 added = cycle(Amounts, serial - 1);
        balance += added;
        // Entries lie two and a half hours apart. The fiftieth falls 125 hours after the start,
        // still before the current business day.
        const QDateTime time = first.addSecs(serial * 9000);
        if (serial > after && inPeriod(request, 2, time))
            rows << Row{serial,  time,          cycle(Kinds, serial - 1), "정산 " + QString::number(serial), added,
                        balance, 1 + serial % 6};
    }
    return {.rows1 = rows};
}

// Both kinds share the first 14 columns. A rider's row then has 11 more and an employee's 3, so
// photo and status stand at different positions.
Row basicRow(const PersonRecord& person, Agency& agency)
{
    const Account* account = agency.accounts.find(person.code);
    const bool rider = person.kind == u"W";
    Row row{person.store, person.name,           person.code,           person.loginId,     person.password,
            person.name,  person.employeeNumber, person.devicePhone,    person.mobilePhone, person.birth,
            person.sex,   person.firstWorkday,   person.retirementDate, person.address};
    if (rider) {
        // Without an account the bank account is empty and both sums are 0.
        row << person.chargeBank << (account ? account->bankAccount : QString()) << (account ? account->balance : 0)
            << (account ? account->deposit : 0) << person.photo << "" << person.status << person.ratingCount
            << person.ratingSum << person.residentNumber << person.legalName;
    } else {
        row << person.photo << "" << person.status;
    }
    return row;
}

Reply loadBasic(Agency& agency, const Request& request)
{
    PersonRecord& person = personOf(agency, request.text(0));
    return {.rows1 = {basicRow(person, agency)}};
}

// Ignores case and looks within one kind, so a rider and an employee may share an id. Riders are
// checked through their personnel files too, because one added after People was built may have no
// record yet.
bool loginIdTaken(Agency& agency, const QString& id, const QString& kind)
{
    for (const Rider& rider : agency.riders) {
        if (kind == u"W" && fileOf(agency, rider).loginId.compare(id, Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const auto& [code, person] : agency.state<People>().records) {
        if (person.kind == kind && person.loginId.compare(id, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Reserves nothing; registerPerson checks the id again when the person is really added.
Reply checkLoginId(const QString& kind, Agency& agency, const Request& request)
{
    if (loginIdTaken(agency, request.text(0), kind))
        return {.message = "이미 사용중인 아이디입니다.", .value = "N"};
    return {.message = "사용 가능합니다.", .value = "Y"};
}

// A number has to be unique among people of the same kind in the same store. For riders the
// personnel files are searched as well as the records.
Reply checkEmployeeNumber(const QString& kind, Agency& agency, const Request& request)
{
    const auto [store, number] = request.first<2>();
    for (const auto& [code, person] : agency.state<People>().records) {
        if (person.kind == kind && person.store == store && person.employeeNumber == number)
            return {.message = "이미 사용중인 사번입니다.", .value = "N"};
    }
    if (kind == u"W") {
        for (const Rider* rider : ridersOfStore(agency, store)) {
            if (fileOf(agency, *rider).employeeNumber == number)
                return {.message = "이미 사용중인 사번입니다.", .value = "N"};
        }
    }
    return {.value = "Y"};
}

// Expects nine fields in exactly this order. The callers cut them out of the request at different
// offsets, and the field counts in the registration ensure that all nine are there.
void applyCommon(PersonRecord& person, const QStringList& fields)
{
    const auto [name, number, device, mobile, birth, sex, first, retired, address] =
        std::tuple{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7], fields[8]};
    person.name = name;
    person.employeeNumber = number;
    person.devicePhone = device;
    person.mobilePhone = mobile;
    person.birth = birth;
    person.sex = sex;
    person.firstWorkday = first;
    person.retirementDate = retired;
    person.address = address;
}

/// Keeps what the rider list shows in step with the record.
void mirror(Agency& agency, const PersonRecord& person)
{
    // Employees are not in the rider list, so there is nothing to update for them.
    Rider* rider = agency.riders.find(person.code);
    if (!rider)
        return;
    rider->name = person.name;
    rider->phone = person.mobilePhone;
    rider->status = Status(person.status);
    PersonnelFile& file = fileOf(agency, *rider);
    file.employeeNumber = person.employeeNumber;
    file.photo = person.photo;
    file.workHours = person.workHours.left(8);
    // Reverses what openRider does with an empty group.
    file.deductionGroup = person.feeGroup == u"0" ? QString() : person.feeGroup;
    file.contracts = int(std::ranges::count(person.documents, QString("4"), &Document::kind));
    file.consents = int(std::ranges::count(person.documents, QString("5"), &Document::kind));
}

// Adds the person and returns the new code. A rider also needs an entry in the rider list, an
// account and a personnel file, as the rider list looks up all three; an employee is a record
// alone.
Reply registerPerson(const QString& kind, Agency& agency, const Request& request)
{
    const auto [author, store, loginId, password] = request.first<4>();
    // Both refusals come before anything is added, so a refused request leaves no half-made person
    // behind.
    if (!agency.stores.find(store))
        throw Refusal{"가맹점을 찾을 수 없습니다."};
    if (loginIdTaken(agency, loginId, kind))
        throw Refusal{"이미 사용중인 아이디입니다."};
    People& people = agency.state<People>();
    QString code;
    if (kind == u"W") {
        const Store& owner = agency.stores.at(store);
        // One past the current number of riders, which stays unique as long as riders are not
        // removed.
        code = serialCode("W", agency.riders.size() + 1, 5);
        agency.riders.add({.code = code, .name = request.text(4), .phone = request.text(7), .branch = owner.branch});
        agency.accounts.add({.code = code, .level = AccountLevel::Rider});
        // Set here because mirror does not carry the login id over.
        fileOf(agency, agency.riders.at(code)).loginId = loginId;
    } else {
        code = serialCode("E", people.nextEmployee++, 5);
    }
    PersonRecord person{.code = code, .kind = kind, .store = store, .loginId = loginId, .password = password};
    if (kind == u"E")
        person.transport = "1"; // an employee's place of work: the kitchen
    // Fields 4 to 12 are the nine common ones. An employee's request ends there, so the higher
    // fields may be read for riders only.
    applyCommon(person, request.params.mid(4, 9));
    if (kind == u"W") {
        person.chargeBank = request.text(13);
        person.residentNumber = request.text(15);
        person.legalName = request.text(16);
    }
    people.records[code] = person;
    // Runs on the stored record, and also brings the record's defaults, such as status and working
    // hours, into the rider's personnel file.
    mirror(agency, people.records[code]);
    Q_UNUSED(author)
    return {.rows1 = {Row{code}}};
}

Reply changePerson(const QString& kind, Agency& agency, const Request& request)
{
    const auto [author, code, status, store, password] = request.first<5>();
    PersonRecord& person = personOf(agency, code);
    // The rider and the employee request both take a code, so one of the wrong kind is refused
    // before anything changes.
    if (person.kind != kind)
        throw Refusal{"정보를 찾을 수 없습니다: " + code};
    person.status = status.toInt();
    person.store = store;
    person.password = password;
    // Starts one field later than at registration, because status, store and password follow the
    // code here. The login id is not part of the request and stays as it was.
    applyCommon(person, request.params.mid(5, 9));
    if (kind == u"W") {
        person.residentNumber = request.text(15);
        person.legalName = request.text(16);
    }
    mirror(agency, person);
    Q_UNUSED(author)
    return {};
}

// The pay terms go out as the single row of the first set and the daily deductions as the second
// set, which stays empty for an employee.
Reply loadDetail(Agency& agency, const Request& request)
{
    const PersonRecord& person = personOf(agency, request.text(0));
    Rows charges;
    for (const DailyCharge& charge : person.charges)
        charges << Row{charge.number, person.code, charge.name, "", charge.amount, charge.firstDay, charge.lastDay};
    return {.rows1 = {Row{person.code, person.name, person.ownBank, person.ownAccount, person.accountHolder,
                          person.payBasis, person.incomeKind, person.payTime, person.amount, person.workHours,
                          person.transport}},
            .rows2 = person.kind == u"W" ? charges : Rows{}};
}

Reply saveDetail(Agency& agency, const Request& request)
{
    // This is a reference to the kept record, so each assignment below takes effect at once.
    PersonRecord& person = personOf(agency, request.text(1));
    person.ownBank = request.text(2);
    person.ownAccount = request.text(3);
    person.accountHolder = request.text(4);
    person.payBasis = request.text(5);
    person.incomeKind = request.text(6);
    person.payTime = request.text(7);
    person.amount = request.number(8);
    person.workHours = request.text(9);
    person.transport = request.text(10);
    // Of the fields set here, mirror passes on the working hours; the pay terms stay in the
    // record.
    mirror(agency, person);
    return {};
}

// Refuses text that is not a real calendar day, such as 20250230.
void checkDays(const QString& first, const QString& last)
{
    if (!QDate::fromString(first, "yyyyMMdd").isValid() || !QDate::fromString(last, "yyyyMMdd").isValid())
        throw Refusal{"날짜가 올바르지 않습니다."};
}

Reply changeCharge(Agency& agency, const Request& request)
{
    const auto [author, name, amount, first, last, keep, number] = request.first<7>();
    // The request names no person, so all records are searched. A charge number fits one charge at
    // most, since all numbers come from the one counter in People.
    for (auto& [code, person] : agency.state<People>().records) {
        const auto found = std::ranges::find(person.charges, number, &DailyCharge::number);
        if (found == person.charges.end())
            continue;
        // Deleting ignores the dates. Otherwise they are checked before the assignment, so a bad
        // date leaves the old charge whole.
        if (keep == u"0") {
            person.charges.erase(found);
        } else {
            checkDays(first, last);
            *found = {number, name, amount.toLongLong(), first, last};
        }
        return {};
    }
    throw Refusal{"차감 정보를 찾을 수 없습니다."};
}

Reply addCharge(Agency& agency, const Request& request)
{
    const auto [author, code, name, amount, first, last] = request.first<6>();
    checkDays(first, last);
    People& people = agency.state<People>();
    // The left side of the shift is evaluated first, so an unknown code is refused before a number
    // is used up.
    personOf(agency, code).charges << DailyCharge{QString::number(people.nextCharge++), name, amount.toLongLong(),
                                                  first, last};
    return {};
}

Reply loadDelivery(Agency& agency, const Request& request)
{
    const PersonRecord& person = personOf(agency, request.text(0));
    return {.rows1 = {Row{person.code, person.name, person.shared, person.unsharedHours, person.simultaneousOrders,
                          person.completionMinutes, person.ownStoreKind, person.ownStoreValue, person.otherStoreKind,
                          person.otherStoreValue, person.feeShown, person.autoClockIn, person.feeGroup}}};
}

// Fields 2 to 12 stand at the same positions as the columns loadDelivery sends, so the two must
// change together.
Reply saveDelivery(Agency& agency, const Request& request)
{
    PersonRecord& person = personOf(agency, request.text(1));
    // Anything other than Y switches the setting off; the two flags below work alike.
    person.shared = request.text(2) == u"Y";
    person.unsharedHours = request.text(3);
    person.simultaneousOrders = int(request.number(4));
    person.completionMinutes = int(request.number(5));
    person.ownStoreKind = request.text(6);
    person.ownStoreValue = request.number(7);
    person.otherStoreKind = request.text(8);
    person.otherStoreValue = request.number(9);
    person.feeShown = request.text(10) == u"Y";
    person.autoClockIn = request.text(11) == u"Y";
    person.feeGroup = request.text(12);
    // Carries the fee group into the personnel file, from which the rider list takes the group's
    // name.
    mirror(agency, person);
    return {};
}

// Fixes the kind in front of a handler's arguments, so that one function serves both the rider and
// the employee request. The kind is captured by copy because the returned handler outlives this
// call.
template <Reply (*Handler)(const QString&, Agency&, const Request&)>
RequestHandler forKind(const QString& kind)
{
    return [kind](Agency& agency, const Request& request) { return Handler(kind, agency, request); };
}

// The field counts must cover the highest index each handler reads. loadBasic, loadDetail and
// saveDetail serve both kinds without forKind, as the record itself tells the kind.
const AreaRegistration registration({
    .requests = {{"CS07_15_V01", {fields(1), loadBasic}},
                 {"CS06_54_V01", {fields(1), loadBasic}},
                 {"CS07_06_V01", {fields(1), forKind<checkLoginId>("W")}},
                 {"CS06_51_V01", {fields(1), forKind<checkLoginId>("E")}},
                 {"CS07_07_V01", {fields(2), forKind<checkEmployeeNumber>("W")}},
                 {"CS06_50_V01", {fields(2), forKind<checkEmployeeNumber>("E")}},
                 {"CS07_18_V03", {fields(17), forKind<registerPerson>("W")}},
                 {"CS06_52_V01", {fields(13), forKind<registerPerson>("E")}},
                 {"CS07_19_V03", {fields(17), forKind<changePerson>("W")}},
                 {"CS06_55_V01", {fields(14), forKind<changePerson>("E")}},
                 {"CS07_16_V01", {fields(1), loadDetail}},
                 {"CS06_56_V01", {fields(1), loadDetail}},
                 {"CS07_20_V01", {fields(11), saveDetail}},
                 {"CS06_57_V01", {fields(11), saveDetail}},
                 {"CS07_10_V01", {fields(7), changeCharge}},
                 {"CS07_11_V01", {fields(6), addCharge}},
                 {"CS07_17_V01", {fields(1), loadDelivery}},
                 {"CS07_21_V02", {fields(13), saveDelivery}},
                 {"CS07_23_V01", {fields(5), evaluations}},
                 {"CS07_22_V01", {fields(5), cashEntries}}},
});

} // namespace

// Opens a record for each rider and gives the first one a charge, two documents and a photo. It
// fills its own members directly, because personOf would ask the agency for the very state being
// built here.
People::People(Agency& agency)
{
    for (int index = 0; const Rider& rider : agency.riders) {
        PersonRecord record = openRider(agency, rider, index);
        if (index == 0) {
            record.charges << DailyCharge{QString::number(nextCharge++), "1001", 30'000,
                                          agency.businessDate().addDays(-10).toString("yyyyMMdd"),
                                          agency.businessDate().addDays(20).toString("yyyyMMdd")};
            for (const auto& [kind, colour] : {std::pair{"4", 0xFF2E7D32u}, std::pair{"5", 0xFF1565C0u}}) {
                // Names and counters start at 1, giving doc1.bmp, doc2.bmp and then photo3.bmp.
                // Uploads go on from 4, so they never reuse a number.
                const QString name = "doc" + QString::number(nextImage++) + ".bmp";
                images[name] = bitmapOf(120, 160, colour);
                record.documents << Document{QString::number(nextDocument++), name, "s_" + name, kind};
            }
            record.photo = "photo" + QString::number(nextImage++) + ".bmp";
            images[record.photo] = bitmapOf(96, 120, 0xFFEF6C00u);
        }
        // Stores a copy, so the extras of the first rider have to be added before this line.
        records[rider.code] = record;
        ++index;
    }
    // Brings the photo and the document counts into the personnel files; the first rider ends up
    // with one contract and one consent.
    for (auto& [code, record] : records)
        mirror(agency, record);
}

// The reference stays valid while other records are added, since a std::map does not move its
// elements. A rider without a record gets one here; an unknown code is refused.
PersonRecord& personOf(Agency& agency, const QString& code)
{
    auto& records = agency.state<People>().records;
    if (const auto found = records.find(code); found != records.end())
        return found->second;
    // The right side is evaluated before the map is touched, so a failure in openRider leaves no
    // empty record.
    if (const Rider* rider = agency.riders.find(code))
        return records[code] = openRider(agency, *rider, riderIndex(agency, code));
    throw Refusal{"정보를 찾을 수 없습니다: " + code};
}

QByteArray bitmapOf(int width, int height, quint32 colour)
{
    // Bitmap rows are padded to a multiple of four bytes: width 97 needs 291 and takes 292, while
    // width 120 fits exactly with 360.
    const int rowBytes = (width * 3 + 3) & ~3;
    const int pixels = rowBytes * height;
    // The 54 bytes are the two headers, 14 and 40 long. Header fields not set below stay zero,
    // which for the compression field means plain pixels.
    QByteArray file(54 + pixels, '\0');
    char* data = file.data();
    // Bitmap numbers are little-endian whatever the machine, and an offset need not be aligned for
    // qToLittleEndian.
    const auto put32 = [data](int offset, quint32 value) { qToLittleEndian(value, data + offset); };
    const auto put16 = [data](int offset, quint16 value) { qToLittleEndian(value, data + offset); };
    data[0] = 'B';
    data[1] = 'M';
    put32(2, quint32(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    // A positive height means that the first row in the file is the bottom one.
    put32(22, quint32(height));
    put16(26, 1);
    put16(28, 24);
    put32(34, quint32(pixels));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A light frame and a band across the middle, so that the picture is told apart from a blank.
            const bool light = x < 4 || y < 4 || x >= width - 4 || y >= height - 4 || std::abs(y - height / 2) < 6;
            const quint32 shade = light ? 0xFFF5F5F5u : colour;
            char* pixel = data + 54 + y * rowBytes + x * 3;
            // The bytes go blue, green, red: 0xFF2E7D32 is written as 32, 7D, 2E, and its top byte
            // is dropped.
            pixel[0] = char(shade & 0xFF);
            pixel[1] = char((shade >> 8) & 0xFF);
            pixel[2] = char((shade >> 16) & 0xFF);
        }
    }
    return file;
}

} // namespace standin
