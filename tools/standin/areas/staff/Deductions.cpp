#include "standin/agency/TextMarks.h"
#include "standin/areas/staff/Staff.h"
#include "standin/frame/Area.h"

// Deduction groups, their rules, and which riders they apply to.

namespace standin {
namespace {

/// "0" asks for all.
template <typename Record>
bool isAskedFor(const Record& record, const QString& code)
{
    return record.status != Status::Deleted && (code == "0" || code == record.code);
}

Reply groups(Agency& agency, const Request& request)
{
    Staff& staff = agency.state<Staff>();
    Rows rows;
    for (const DeductionGroup& group : staff.deductionGroups) {
        if (group.store != request.text(0) || !isAskedFor(group, request.text(1)))
            continue;
        const auto riders =
            std::ranges::count(staff.files, group.code, [](const auto& entry) { return entry.second.deductionGroup; });
        rows << Row{group.code, group.name, group.changedAt, group.changedBy, group.status, group.kind, riders};
    }
    return {.rows1 = rows};
}

Reply rules(Agency& agency, const Request& request)
{
    Rows rows;
    for (const DeductionRule& rule : agency.state<Staff>().deductionRules) {
        if (rule.group == request.text(0) && isAskedFor(rule, request.text(1))) {
            rows << Row{rule.code,       rule.agencyKind, rule.counts[0], rule.counts[1], rule.fees[0], rule.fees[1],
                        rule.chargeKind, rule.charge,     rule.changedAt, rule.changedBy, rule.status};
        }
    }
    return {.rows1 = rows};
}

/// Adds the record when it has no code yet, and otherwise replaces the one with its code.
template <typename Record>
Reply store(Agency& agency, Table<Record>& table, Record record)
{
    record.changedAt = agency.now();
    if (record.code.isEmpty()) {
        record.code = agency.newNumber();
        table.add(record);
    } else {
        table.at(record.code) = record;
    }
    return {};
}

Reply saveGroup(Agency& agency, const Request& request)
{
    const auto [storeCode, user, code, status, name, kind] = request.first<6>();
    return store(agency, agency.state<Staff>().deductionGroups,
                 {.code = code,
                  .store = agency.stores.at(storeCode).code,
                  .name = name,
                  .kind = kind.toInt(),
                  .status = Status(status.toInt()),
                  .changedBy = user});
}

Reply saveRule(Agency& agency, const Request& request)
{
    const auto [code, user, status, group, agencyKind] = request.first<5>();
    Staff& staff = agency.state<Staff>();
    return store(agency, staff.deductionRules,
                 {.code = code,
                  .group = staff.deductionGroups.at(group).code,
                  .agencyKind = agencyKind.toInt(),
                  .counts = {request.number(5), request.number(6)},
                  .fees = {request.number(7), request.number(8)},
                  .chargeKind = request.text(9).toInt(),
                  .charge = request.text(10).toDouble(),
                  .status = Status(status.toInt()),
                  .changedBy = user});
}

Reply assignRiders(Agency& agency, const Request& request)
{
    for (const QStringList& record : request.records()) {
        const QString group = record.value(2);
        fileOf(agency, agency.riders.at(record.value(0))).deductionGroup =
            group == "0" ? QString() : agency.state<Staff>().deductionGroups.at(group).code;
    }
    return {};
}

/// The names of the deduction groups past the first. The staff list ends each rider's row with the name of the group,
/// and its rows may go on past it; the first group, which the riders of the first branch are in, stays as it was.
void markGroupNames(Agency& agency)
{
    TextMarks& marks = agency.state<TextMarks>();
    Staff& staff = agency.state<Staff>();
    for (qsizetype index = 0; index < staff.deductionGroups.size(); ++index) {
        DeductionGroup& group = staff.deductionGroups[index];
        QStringList keys{group.code};
        for (const auto& [rider, file] : staff.files) {
            if (file.deductionGroup == group.code)
                keys << rider;
        }
        marks.take(marks.kind, group.name, int(index - 1), keys);
    }
}

const AreaRegistration registration({
    .requests = {{"CS07_28_V01", {fields(2), groups}},
                 {"CS07_29_V01", {fields(6), saveGroup}},
                 {"CS07_30_V01", {fields(2), rules}},
                 {"CS07_31_V01", {fields(11), saveRule}},
                 {"CS07_32_V01", {records(3), assignRiders}}},
    .marks = {{"staff", markGroupNames}},
});

} // namespace
} // namespace standin
