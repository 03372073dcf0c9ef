#include "core/request/RowLayout.h"
#include "core/text/Strings.h"
#include "core/ugnl.h"
#include "session/Reference.h"
#include "session/reference/ReferenceList.h"

namespace session {

/// The names of the head office, the branch and the rider, between codes, and the status last.
const RowLayout& workerLayout()
{
    static const RowLayout layout = RowLayout(8)
                                        .keyedBy(5, "Rider")
                                        .with(FieldForm::FreeText, {1, 3, 6})
                                        .with(FieldForm::Code, {0, 2, 4, 5})
                                        .with(FieldForm::Flag, {7});
    return layout;
}

namespace {

void addStorePhone(const Row& row)
{
    QString number;
    TST_TEL_LIST phone{.ACT_TYPE = "1"};
    row.unpack(0, phone.ST_CODE, number);
    phone.ST_TEL = RemoveDash(number);
    phone.ST_Idx = ST_LIST.indexOf(phone.ST_CODE);
    ST_TEL_LIST.add(phone.ST_TEL, phone);
}

void addRiderPhone(const Row& row)
{
    QString number;
    TWK_TEL_LIST phone;
    row.unpack(0, phone.WK_CODE, number, phone.HD_CODE, phone.BR_CODE);
    phone.WK_TEL = RemoveDash(number);
    WK_TEL_LIST.add(phone.WK_TEL, phone);
}

/// Emptied even when no reply comes: an old number must not lead a call to the wrong store or rider.
template <class Phone>
void loadPhones(const QString& requestId, KeyedList<Phone>& phones, void (*add)(const Row&))
{
    phones.clear();
    loadPackets({.id = requestId, .callType = "ADM3", .params = userScope()},
                [add](const Reply& packet) { std::ranges::for_each(packet.rows, add); });
}

void addRider(const Row& received)
{
    const std::optional<Row> row = workerLayout().read("CS00_16_V01", received);
    if (!row)
        return;
    TMyWorker rider;
    row->unpack(0, rider.HdCode, rider.HdName, rider.BrCode, rider.BrName, rider.DvryTypeCD, rider.WkCode, rider.WkName,
                rider.DataStatus);
    if (rider.DataStatus != DataStatus::Deleted)
        MY_WORKER.add(rider.WkCode, rider);
}

} // namespace

void proc_Load_StTel()
{
    loadPhones("CS00_14_V01", ST_TEL_LIST, addStorePhone);
}

void proc_Load_WkTel()
{
    loadPhones("CS00_15_V01", WK_TEL_LIST, addRiderPhone);
}

void proc_Load_Worker()
{
    const Params params{USER_INFO.ID, USER_INFO.USER_TYPE_CD, USER_INFO.HD, USER_INFO.BR, ""};
    const auto clear = [] { MY_WORKER.clear(); };
    if (rebuildList({.id = "CS00_16_V01", .callType = "ADM3", .params = params}, clear, addRider))
        emit events().workersLoaded();
}

} // namespace session
