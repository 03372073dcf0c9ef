/*
 * Answers what the rider list shows, sets a rider's grade and sums up restrictions per store. The
 * list joins the rider, the personnel file, the account and the deduction group, so a grade set
 * through changeGrade appears as the rating the next time the list is asked for.
 */
#include "standin/agency/Restrictions.h"
#include "standin/areas/staff/Staff.h"
#include "standin/frame/Area.h"

// The list of a store's riders, their grades, and the stores that have restricted them.

namespace standin {
namespace {

Reply riderList(Agency& agency, const Request& request)
{
    Rows rows;
    for (const Rider* rider : ridersOfStore(agency, request.text(0))) {
        const Store& store = agency.stores.at(request.text(0));
        const PersonnelFile& file = fileOf(agency, *rider);
        // A rider may have no group; the pointer is then null and the last column stays empty.
        const DeductionGroup* group = agency.state<Staff>().deductionGroups.find(file.deductionGroup);
        rows << Row{"W",
                    store.code,
                    store.name,
                    file.employeeNumber,
                    rider->code,
                    file.loginId,
                    rider->name,
                    rider->phone,
                    file.rating,
                    rider->status,
                    agency.accounts.at(rider->code).balance,
                    rider->attendance,
                    file.workHours,
                    file.hiredOn,
                    file.photo,
                    file.contracts,
                    file.consents,
                    group ? group->name : QString()};
    }
    return {.rows1 = rows};
}

// Replaces the rating by a fixed average for the letter, so B makes it 4.0, and returns that
// number. An unknown letter is refused before anything changes.
Reply changeGrade(Agency& agency, const Request& request)
{
    static const QHash<QString, double> Averages{{"A", 4.5}, {"B", 4.0}, {"C", 3.5}, {"D", 3.0}, {"E", 2.5}};
    const auto [user, rider, grade] = request.first<3>();
    if (!Averages.contains(grade))
        throw Refusal{"알 수 없는 등급입니다."};
    fileOf(agency, agency.riders.at(rider)).rating = Averages[grade];
    return {.rows1 = {Row{Averages[grade]}}};
}

Reply riderRestrictions(Agency& agency, const Request& request)
{
    Rows rows;
    // The changes are kept by rider and store together, so all pairs are gone through and those of
    // other riders skipped.
    for (const auto& [key, changes] : agency.state<Restrictions>().changes) {
        const auto& [rider, store] = key;
        // An empty history must be skipped, because last() below needs at least one element.
        if (rider != request.text(0) || changes.isEmpty())
            continue;
        // The counts cover the whole history while the level is that of the last change. Two
        // warnings followed by a bar give level Barred, 2 warnings and 1 bar.
        const auto warnings = std::ranges::count(changes, RestrictionChange::Warned, &RestrictionChange::level);
        const auto bars = std::ranges::count(changes, RestrictionChange::Barred, &RestrictionChange::level);
        rows << Row{
            rider, store, changes.last().level, warnings, bars, changes.last().time, agency.stores.at(store).name};
    }
    return {.rows1 = rows};
}

const AreaRegistration registration({
    .requests = {{"CS07_01_V02", {fields(2), riderList}},
                 {"CS07_36_V01", {fields(1), riderRestrictions}},
                 {"CS07_37_V01", {fields(4), changeGrade}}},
});

} // namespace
} // namespace standin
