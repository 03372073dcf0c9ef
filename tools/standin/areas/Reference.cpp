/*
 * Answers list requests by building rows from the agency's tables at each call, so a change in a
 * table shows in the next reply. The registration at the end ties each request code to its
 * handler. Branches and riders are narrowed by a Scope made from the request, while a head office
 * is looked up by its code. Nothing is kept here between calls.
 */
#include "standin/agency/Agency.h"
#include "standin/agency/CommonCodes.h"
#include "standin/agency/Scope.h"
#include "standin/frame/Area.h"

// The reference lists that the client loads after the login: codes, offices and riders.

namespace standin {
namespace {

Reply commonCodes(Agency& agency, const Request&)
{
    // The delivery groups belong to the agency, so their code group is put together for each
    // request and added behind the fixed ones.
    CodeGroup deliveryGroups{"O8", "배송그룹"};
    for (const DeliveryGroup& group : agency.groups)
        deliveryGroups.codes << CommonCode{group.code, group.name};

    const QString modified = compactTime(agency.businessDayStart());
    Rows rows;
    for (const CodeGroup& group : fixedCodeGroups() + QList{deliveryGroups}) {
        // The view order starts again with each group, so the first code of every group gets 1.
        int viewOrder = 0;
        for (const CommonCode& code : group.codes) {
            rows << Row{group.code,   group.name,  code.code,  code.name,   modified,   ++viewOrder,
                        group.parent, code.parent, code.value, code.status, code.value2};
        }
    }
    return {.rows1 = rows};
}

Reply headOffices(Agency& agency, const Request& request)
{
    const auto [userType, officeCode] = request.first<2>();
    const HeadOffice* office = agency.headOffices.find(officeCode);
    // An unknown office code is answered with an empty reply, not with a refusal.
    if (!office)
        return {};
    const Account& account = agency.accounts.at(office->code);
    return {.rows1 = {Row{office->code, office->name, office->phone, account.balance, office->status, account.bankCode,
                          account.bankAccount, account.bankName}}};
}

Reply branches(Agency& agency, const Request& request)
{
    const Scope scope(agency, request);
    Rows rows;
    for (const Branch& branch : agency.branches) {
        if (!scope.covers(branch.code))
            continue;
        // An office's account is kept under the office's own code.
        const Account& account = agency.accounts.at(branch.code);
        rows << Row{branch.code,  branch.name,      branch.phone,        account.balance,  branch.status,
                    branch.group, account.bankCode, account.bankAccount, account.bankName, branch.headOffice};
    }
    return {.rows1 = rows};
}

Reply riders(Agency& agency, const Request& request)
{
    Rows rows;
    for (const Rider* rider : Scope(agency, request, 1).select(agency.riders)) {
        // A rider knows only the branch, so the head office is reached through it.
        const Branch& branch = agency.branches.at(rider->branch);
        const HeadOffice& office = agency.headOffices.at(branch.headOffice);
        rows << Row{office.code,  office.name, branch.code, branch.name,
                    branch.group, rider->code, rider->name, rider->status};
    }
    return {.rows1 = rows};
}

Reply riderPhones(Agency& agency, const Request& request)
{
    Rows rows;
    for (const Rider* rider : Scope(agency, request).select(agency.riders))
        rows << Row{rider->code, rider->phone, agency.branches.at(rider->branch).headOffice, rider->branch};
    return {.rows1 = rows};
}

const AreaRegistration registration({
    .requests = {{"CS00_01_V01", {fields(5), commonCodes}},
                 {"CS00_02_V01", {fields(5), headOffices}},
                 {"CS00_03_V01", {fields(5), branches}},
                 {"CS00_15_V01", {fields(4), riderPhones}},
                 {"CS00_16_V01", {fields(5), riders}}},
});

} // namespace
} // namespace standin
