#include "callerid_messages_printing/callerid/WK_CALL_POPU.h"

#include "callerid_messages_printing/callerid/CallerIdRequests.h"
#include "core/Guard.h"
#include "core/Log.h"
#include "core/request/ListLoad.h"
#include "core/request/RowLayout.h"
#include "core/text/Formats.h"

namespace callerid {
namespace {

constexpr int LongestText = 32;

TextEdit* makeField(const QString& name)
{
    return makeEdit(name, {.maxLength = LongestText, .readOnly = true});
}

} // namespace

TFRM_WK_CALL_POP::TFRM_WK_CALL_POP(QWidget* parent)
    : Popup("배  송  원", parent)
    , edtWkName(makeField("edtWkName"))
    , edtBrName(makeField("edtBrName"))
    , edtWkTel(makeField("edtWkTel"))
    , edtWkStatusCnt(makeField("edtWkStatusCnt"))
{
    setObjectName("FRM_WK_CALL_POP");
    titleBar()->setObjectName("CGB_GROUP_POPUP_TITLE");
    QPushButton* btnClose = makeButton("btnClose", "닫기");
    setContent(
        makeForm(
            {{"배송원명", edtWkName}, {"총 판 명", edtBrName}, {"연 락 처", edtWkTel}, {"운행실적", edtWkStatusCnt}}),
        {btnClose});
    resize(465, 259);
    onClick(btnClose, this, [this] { close(); });
}

void TFRM_WK_CALL_POP::proc_ClearEdit()
{
    for (TextEdit* field : {edtWkName, edtBrName, edtWkTel, edtWkStatusCnt})
        field->clear();
}

void TFRM_WK_CALL_POP::proc_GetWkCallInfo(const QString& riderCode)
{
    const Request request = riderCallInfoRequest(riderCode);
    guarded(request.id, [&] {
        loadPackets(request, [this, &request](const Reply& packet) {
            const Rows riders = riderCallLayout().wholeRows(request.id, packet.rows);
            if (packet.rows.size() == 1 && riders.size() == 1 && riders[0].size() > 1) {
                const auto rider = [&](RiderCallField field) { return riders[0].value(static_cast<int>(field)); };
                edtWkName->setText(rider(RiderCallField::Name));
                edtBrName->setText(rider(RiderCallField::BranchName));
                edtWkTel->setText(FormatTelNo(rider(RiderCallField::Phone)));
            }
            if (packet.rows2.size() == 1 && packet.rows2[0].size() > 1) {
                const auto count = [&](RiderCountField field) {
                    return packet.rows2[0].value(static_cast<int>(field));
                };
                edtWkStatusCnt->setText("배차:" + count(RiderCountField::Dispatched)
                                        + "/출발:" + count(RiderCountField::Departed)
                                        + "/완료:" + count(RiderCountField::Completed));
            }
        });
    });
}

} // namespace callerid
