/*
 * Lists the requests waiting for a rider and decides which of them show. The edits, buttons and
 * combo box don't filter by themselves: they emit searched(), and the list changes once
 * proc_Readycall_filter is called, which copies the inputs as they are then into the grid's
 * filter. Rows are found by order number, which is the grid's key, or by a scan for the daily
 * sequence number that the map uses. Ticking works through DMO_CLICK_SORT, the first sort column,
 * so a tick also moves the row.
 */
#include "dispatchmap/rider/RequestedOrders.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/SessionState.h"
#include "core/records/Organisation.h"
#include "core/records/User.h"
#include "core/text/Times.h"
#include "dispatchmap/common/Riders.h"
#include "orderboard/sync/OrderBook.h"
#include "session/Settings.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QLineEdit>

namespace dispatchmap {
namespace {

using board::Order;
using enum board::OrderField;

// The reset writes this hint into the edit as its text, and the filter hands the same constant to
// searchText, so both places must go on sharing it, spaces included.
const QString AddressHint = "도   착   지";
const QString StoreHint = "가 맹 점 명";

/// What "요청 보기" lets through for a branch user.
enum class Share { All = 0, OwnGroup = 1, SharedGroups = 2 };

// The combo's entries must stay in the order of Share: "내그룹" is index 1, so OwnGroup. An index of
// -1, with nothing chosen, equals neither group and so restricts nothing, like All.
Share shareOf(const QComboBox* box)
{
    return static_cast<Share>(box->currentIndex());
}

// The columns with visibility Never still matter: the constructor sorts by DMO_CLICK_SORT by its
// name, so it can't be dropped as unseen.
Grid<RequestedOrder>::Columns requestColumns()
{
    using enum ColumnKind;
    using enum ColumnVisibility;
    return joined<RequestedOrder>(
        {requestHeadColumns(),
         {{{.name = "DMO_ADD_TIME", .caption = "경과시간", .kind = Number, .width = 70}, &RequestedOrder::DMO_ADD_TIME},
          {{.name = "DMO_READY_TIME", .caption = "조리시간", .width = 56, .alignment = Qt::AlignRight},
           &RequestedOrder::DMO_READY_TIME}},
         requestPlaceColumns(120),
         {{{.name = "DMO_DVRY_AMT", .caption = "배달대행료", .width = 68, .alignment = Qt::AlignRight},
           &RequestedOrder::DMO_DVRY_AMT},
          {{.name = "DMO_READY_CHANGE_DATE_VIEW", .caption = "요청변경시간", .width = 80, .alignment = Qt::AlignCenter},
           &RequestedOrder::DMO_READY_CHANGE_DATE_VIEW},
          {{.name = "DMO_ORD_AMT", .caption = "주문금액", .width = 68, .alignment = Qt::AlignRight},
           &RequestedOrder::DMO_ORD_AMT},
          {{.name = "DMO_ST_CODE", .visibility = Never}, &RequestedOrder::DMO_ST_CODE},
          {{.name = "DMO_ORD_STATUS", .visibility = Never}, &RequestedOrder::DMO_ORD_STATUS},
          {{.name = "DMO_ORD_NO", .visibility = Never}, &RequestedOrder::DMO_ORD_NO},
          {{.name = "DMO_CLICK_SORT", .kind = Number, .visibility = Never}, &RequestedOrder::DMO_CLICK_SORT},
          {{.name = "DMO_READY_CHANGE_DATE", .visibility = Never}, &RequestedOrder::DMO_READY_CHANGE_DATE},
          {{.name = "DMO_DVRY_TYPE_CD", .visibility = Never}, &RequestedOrder::DMO_DVRY_TYPE_CD},
          {{.name = "DMO_ORD_BR_CODE", .visibility = Never}, &RequestedOrder::DMO_ORD_BR_CODE}}});
}

} // namespace

RequestedOrders::RequestedOrders(QObject* parent)
    : QObject(parent)
    , cxGridDvryMultiOrder(
          makeNamed<Grid<RequestedOrder>>("cxGridDvryMultiOrder", requestColumns(), GridOptions{.rowHeight = 25}))
    , edtWorkControlEaAddr(makeEdit("edtWorkControlEaAddr"))
    , edtWorkControlStName(makeEdit("edtWorkControlStName"))
    , btnReadySearch(makeButton("btnReadySearch", "검색"))
    , btnReadyReset(makeButton("btnReadyReset", "초기화"))
    , cbDvryShareCall(makeCombo("cbDvryShareCall", {"전체", "내그룹", "공유그룹"}))
{
    keepHint(edtWorkControlEaAddr, AddressHint);
    keepHint(edtWorkControlStName, StoreHint);
    // requestRecordOf relies on this key when it calls indexOf with an order number.
    cxGridDvryMultiOrder->setKey([](const RequestedOrder& order) { return order.DMO_ORD_NO; });
    // Rows with the same click value, such as those not ticked since they were written, fall back
    // to the waiting time, longest first.
    cxGridDvryMultiOrder->sortBy({"DMO_CLICK_SORT", Qt::DescendingOrder}, {"DMO_ADD_TIME", Qt::DescendingOrder});
    cbDvryShareCall->setEnabled(USER_INFO.userType() == UserType::Branch);

    onClick(btnReadySearch, this, [this] { emit searched(); });
    for (QLineEdit* edit : {edtWorkControlEaAddr, edtWorkControlStName})
        connect(edit, &QLineEdit::returnPressed, this, &RequestedOrders::searched);
    // setText doesn't raise returnPressed, so the reset has to emit by itself, once and after both
    // edits are set. The choice of groups stays as it was.
    onClick(btnReadyReset, this, [this] {
        edtWorkControlEaAddr->setText(AddressHint);
        edtWorkControlStName->setText(StoreHint);
        emit searched();
    });
    connect(cbDvryShareCall, &QComboBox::currentIndexChanged, this, &RequestedOrders::searched);
}

void RequestedOrders::SetReadyCallUpdate(int record, const Order& order)
{
    cxGridDvryMultiOrder->modify(record, [&](RequestedOrder& row) {
        // The starting value of a row. tickRequest goes above the highest value shown, 100001 over
        // rows that all have 100000, so a rewritten row falls back among the unticked ones.
        row.DMO_CLICK_SORT = 100000;
        row.DMO_ORD_CHK = false;
        fillRequestedOrder(row, order);
    });
}

void RequestedOrders::proc_Readycall_filter()
{
    const QString address = searchText(edtWorkControlEaAddr, AddressHint);
    const QString store = searchText(edtWorkControlStName, StoreHint);
    const bool branchUser = USER_INFO.userType() == UserType::Branch;
    const Share share = shareOf(cbDvryShareCall);
    // value(0) gives an empty string when the list is empty, where an index would fail.
    const QString ownGroup = GSL_SEL_DVRY_TYPE.value(0);
    const QStringList branches = GSL_SEL_BR_CODE;
    // The lambda holds copies, so later changes to the edits, the combo or the selected branches
    // have no effect until this method runs again.
    cxGridDvryMultiOrder->setRecordFilter([=](const RequestedOrder& order) {
        if (branchUser) {
            if (share == Share::OwnGroup && order.DMO_DVRY_TYPE_CD != ownGroup)
                return false;
            if (share == Share::SharedGroups && order.DMO_DVRY_TYPE_CD == ownGroup)
                return false;
        } else if (!branches.isEmpty() && !branches.contains(order.DMO_ORD_BR_CODE)) {
            // For users other than a branch the group choice is ignored and the selected branches
            // decide; an empty selection lets every branch through.
            return false;
        }
        // The two searches are alternatives: a request shows when either finds it.
        if (address.isEmpty() && store.isEmpty())
            return true;
        // The isEmpty checks are needed because contains() is true for an empty string: with an
        // address typed and no store, the second half would otherwise accept every row.
        return (!address.isEmpty() && order.DMO_CU_ADDR.contains(address))
               || (!store.isEmpty() && order.DMO_ST_NAME.contains(store));
    });
}

// Recomputes the minutes for all records, including those the filter hides, from the time in
// DMO_READY_CHANGE_DATE. DMO_ADD_TIME is the second sort column, so the order of rows depends on
// this call too.
void RequestedOrders::waitingTimesDue()
{
    for (int record = 0; record < cxGridDvryMultiOrder->recordCount(); ++record) {
        const QString since = cxGridDvryMultiOrder->record(record).DMO_READY_CHANGE_DATE;
        cxGridDvryMultiOrder->modify(record, [&](RequestedOrder& order) { order.DMO_ADD_TIME = minutesSince(since); });
    }
}

int RequestedOrders::requestRecordOf(const QString& orderNumber) const
{
    return cxGridDvryMultiOrder->indexOf(orderNumber);
}

// Returns the first match, or -1 when there is none. toInt turns text that isn't a number into 0.
int RequestedOrders::requestRecordBySequence(int sequence) const
{
    const auto& records = cxGridDvryMultiOrder->records();
    for (int record = 0; record < std::ssize(records); ++record) {
        if (records[record].DMO_ORD_TODAY_ALL_NO.toInt() == sequence)
            return record;
    }
    return -1;
}

// Judges a branch code where the filter judges a row. A head office gets true just for its
// selected branches, so an empty selection gives false; user types other than branch and head
// office always get true.
bool RequestedOrders::func_CheckShareGroup(const QString& branch) const
{
    const QString type = USER_INFO.userType();
    if (type == UserType::Branch) {
        const Share share = shareOf(cbDvryShareCall);
        if (share == Share::OwnGroup && !GSL_SEL_BR_CODE.contains(branch))
            return false;
        if (share == Share::SharedGroups && GSL_SEL_BR_CODE.contains(branch))
            return false;
    }
    if (type == UserType::HeadOffice)
        return GSL_SEL_BR_CODE.contains(branch);
    return true;
}

bool RequestedOrders::holdsSequence(const QString& sequence) const
{
    return anyRecordHas(cxGridDvryMultiOrder->records(), &RequestedOrder::DMO_ORD_TODAY_ALL_NO, sequence);
}

bool RequestedOrders::holdsStore(const QString& storeCode) const
{
    return anyRecordHas(cxGridDvryMultiOrder->records(), &RequestedOrder::DMO_ST_CODE, storeCode);
}

// Collects the numbers and leaves the rows in place, so nothing shifts under the loop.
QStringList RequestedOrders::vanished(const board::OrderBook& book) const
{
    QStringList numbers;
    for (const RequestedOrder& order : cxGridDvryMultiOrder->records()) {
        if (!book.find(order.DMO_ORD_NO))
            numbers << order.DMO_ORD_NO;
    }
    return numbers;
}

void RequestedOrders::tickRequest(const QString& orderNumber)
{
    const int record = requestRecordOf(orderNumber);
    if (record < 0)
        return;
    const bool ticking = !cxGridDvryMultiOrder->record(record).isTicked();
    // Looks at shown rows alone: with 100000 and 100003 on show, the ticked row gets 100004.
    // Unticking leaves the value as it is, so the row doesn't jump away.
    int top = 0;
    for (int index = 0; index < cxGridDvryMultiOrder->recordCount(); ++index) {
        if (cxGridDvryMultiOrder->isRecordShown(index))
            top = std::max(top, cxGridDvryMultiOrder->record(index).DMO_CLICK_SORT);
    }
    cxGridDvryMultiOrder->modify(record, [&](RequestedOrder& order) {
        order.DMO_ORD_CHK = ticking;
        if (ticking)
            order.DMO_CLICK_SORT = top + 1;
    });
}

} // namespace dispatchmap
