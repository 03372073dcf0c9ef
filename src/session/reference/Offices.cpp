#include "core/request/RowLayout.h"
#include "core/ugnl.h"
#include "session/Reference.h"
#include "session/reference/ReferenceList.h"

namespace session {

/// The name and the bank's name, around the code, the phone, the cash, the status and the account.
const RowLayout& headOfficeLayout()
{
    static const RowLayout layout = RowLayout(8)
                                        .keyedBy(0, "Head office")
                                        .with(FieldForm::FreeText, {1, 7})
                                        .with(FieldForm::Code, {0, 5})
                                        .with(FieldForm::Phone, {2, 6})
                                        .with(FieldForm::Number, {3})
                                        .with(FieldForm::Flag, {4});
    return layout;
}

/// The same as a head office's, with the delivery group before the bank and the head office last.
const RowLayout& branchLayout()
{
    static const RowLayout layout = RowLayout(10)
                                        .keyedBy(0, "Branch")
                                        .with(FieldForm::FreeText, {1, 8})
                                        .with(FieldForm::Code, {0, 5, 6, 9})
                                        .with(FieldForm::Phone, {2, 7})
                                        .with(FieldForm::Number, {3})
                                        .with(FieldForm::Flag, {4});
    return layout;
}

/// The group's name between its codes and the fees, the hours and the branch's phone.
const RowLayout& deliveryGroupLayout()
{
    static const RowLayout layout = RowLayout(11)
                                        .keyedBy(0, "Store")
                                        .with(FieldForm::FreeText, {2})
                                        .with(FieldForm::Code, {0, 1, 3})
                                        .with(FieldForm::Number, {4, 5, 7})
                                        .with(FieldForm::Flag, {6})
                                        .with(FieldForm::Clock, {8, 9})
                                        .with(FieldForm::Phone, {10});
    return layout;
}

namespace {

void addHeadOffice(const Row& received)
{
    const std::optional<Row> row = headOfficeLayout().read("CS00_02_V01", received);
    if (!row)
        return;
    THD_LIST office;
    row->unpack(0, office.HD_CODE, office.HD_Name, office.HD_Tel, office.CASH_HD, office.DATA_STATUS,
                office.CYBANK_TYPE_CD, office.CYBANK_ACCOUNT, office.CYBANK_TYPE_NAME);
    if (office.DATA_STATUS != DataStatus::Deleted && !HD_LIST.contains(office.HD_CODE))
        HD_LIST.add(office.HD_CODE, office);
}

void clearBranches()
{
    GSL_MY_BR.clear();
    for (THD_LIST& office : HD_LIST)
        office.BR_LIST.clear();
}

void addBranches(const Reply& packet)
{
    for (const Row& received : packet.rows) {
        const std::optional<Row> row = branchLayout().read("CS00_03_V01", received);
        if (!row)
            continue;
        TBR_LIST branch{.MNG_YN = "N"};
        row->unpack(0, branch.BR_CODE, branch.BR_Name, branch.BR_Tel, branch.CASH_BR, branch.DATA_STATUS,
                    branch.DVRY_TYPE_CD, branch.CYBANK_TYPE_CD, branch.CYBANK_ACCOUNT, branch.CYBANK_TYPE_NAME,
                    branch.HD_CODE);
        THD_LIST* office = HD_LIST.find(branch.HD_CODE);
        if (!office || branch.DATA_STATUS == DataStatus::Deleted)
            continue;

        office->BR_LIST.add(branch.BR_CODE, branch);
        if (!branch.DVRY_TYPE_CD.isEmpty() || packet.rows.size() == 1)
            GSL_MY_BR.append(branch.BR_CODE);
    }
}

void addDeliveryGroup(const Row& received)
{
    const std::optional<Row> row = deliveryGroupLayout().read("CS00_08_V01", received);
    if (!row)
        return;
    TDVRY_LIST group;
    row->unpack(0, group.ST_CODE, group.DVRY_TYPE_CD, group.DT_NAME, group.MNG_BR_CODE, group.MNG_1_FEE,
                group.MNG_2_FEE, group.EX_YN, group.EX_CHARGE, group.EX_S_TIME, group.EX_E_TIME, group.BR_TEL);
    DVRY_LIST2.push_back(std::move(group));
}

void addSharingRule(const Row& row)
{
    constexpr int ShareTimeField = 3;
    constexpr int DefaultShareSeconds = 10;
    TSHARE_GROUP rule{.SHARE_TIME = row.toInt(ShareTimeField, DefaultShareSeconds)};
    row.unpack(0, rule.SHARE_TYPE, rule.DVRY_TYPE_CD, rule.SH_DVRY_TYPE_CD);
    if (row.view(0) == u"S")
        SHARE_GROUP.push_back(rule);
}

} // namespace

void proc_Load_HdList()
{
    const auto clear = [] { HD_LIST.clear(); };
    rebuildList({.id = "CS00_02_V01", .params = userScope({""})}, clear, addHeadOffice);
}

void proc_Load_BrList()
{
    rebuildFromPackets({.id = "CS00_03_V01", .params = userScope({""})}, clearBranches, addBranches);
    GSL_MY_BR.removeDuplicates();
}

void proc_Load_DvryGroup()
{
    const auto clear = [] { DVRY_LIST2.clear(); };
    rebuildList({.id = "CS00_08_V01", .params = userScope({"", ""})}, clear, addDeliveryGroup);
}

void proc_Load_ShareGroup()
{
    const auto clear = [] { SHARE_GROUP.clear(); };
    rebuildList({.id = "CS00_09_V01", .params = userScope({"", USER_INFO.MNG_DVRY_TYPE_CD})}, clear, addSharingRule);
}

} // namespace session
