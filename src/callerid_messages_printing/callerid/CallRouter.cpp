#include "callerid_messages_printing/callerid/CallRouter.h"

#include "callerid_messages_printing/callerid/CallerRecord.h"
#include "callerid_messages_printing/callerid/WK_CALL_POPU.h"
#include "core/Guard.h"
#include "core/Log.h"
#include "core/Rights.h"
#include "core/records/Store.h"
#include "core/records/Worker.h"
#include "core/text/Formats.h"

namespace callerid {
namespace {

constexpr int EntryGrade = 3;

template <class Phones>
auto* phoneOf(Phones& phones, const QString& number)
{
    return number.isEmpty() ? nullptr : phones.find(number);
}

} // namespace

CallRouter::CallRouter() = default;

CallRouter::~CallRouter()
{
    delete FRM_WK_CALL_POP;
}

void CallRouter::proc_New_Cid(const HEADER& call)
{
    if (!CheckAuthGrade(EntryGrade))
        return;
    // A call that the history cannot take is still a customer on the line.
    logErrorAs("WriteCidLog Err : ", [&] { WriteCidLog(call); });

    const QString caller = plainNumber(call.sTelNum);
    const QString called = plainNumber(call.sMainLn);
    const TST_TEL_LIST* byCaller = phoneOf(ST_TEL_LIST, caller);
    const TST_TEL_LIST* byCalled = byCaller ? nullptr : phoneOf(ST_TEL_LIST, called);
    const TST_TEL_LIST* storePhone = byCaller ? byCaller : byCalled;

    if (!storePhone) {
        const TWK_TEL_LIST* rider = phoneOf(WK_TEL_LIST, caller);
        if (!rider)
            rider = phoneOf(WK_TEL_LIST, called);
        if (rider) {
            openRiderPopup(rider->WK_CODE.trimmed(), rider->WK_TEL.trimmed());
            return;
        }
    }

    const bool known = storePhone && storePhone->ST_Idx >= 0 && storePhone->ST_Idx < ST_LIST.size();
    if (!known && ST_LIST.empty()) {
        WriteLog("proc_New_Cid: no store to take the call of " + caller);
        return;
    }
    const TST_LIST& store = ST_LIST[known ? storePhone->ST_Idx : 0];

    CallOpening opening{
        .storeCode = store.ST_CODE.trimmed(), .storeName = store.ST_NAME.trimmed(), .storeIsKnown = known};
    if (known)
        opening.tabCaption = byCaller ? caller : called;
    else
        opening.tabCaption = caller.isEmpty() ? called : caller;
    if (!(known && byCaller))
        opening.customerPhone = FormatTelNo(caller);
    emit entryWanted(opening);
}

void CallRouter::openRiderPopup(const QString& riderCode, const QString& riderPhone)
{
    if (!FRM_WK_CALL_POP)
        FRM_WK_CALL_POP = new TFRM_WK_CALL_POP(m_popupHost);
    FRM_WK_CALL_POP->proc_ClearEdit();
    FRM_WK_CALL_POP->proc_GetWkCallInfo(riderCode);
    FRM_WK_CALL_POP->popUp();
    emit riderSearchWanted(riderPhone);
}

} // namespace callerid
