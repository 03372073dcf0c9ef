/*
 * Offers the changes that suit the status of one same-day parcel. mnSameDayPopup() copies the
 * parcel's number and status, shows the items that fit and opens the menu; a click then builds a
 * request from those copies, and askAndSend() asks, sends and reports. The items are made once in
 * the constructor, so a popup changes only their visibility and one caption.
 */
#include "orderboard/sameday/ParcelMenu.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/Rights.h"
#include "core/request/Actions.h"
#include "core/text/Language.h"
#include "orderboard/actions/OrderRequests.h"
#include "orderboard/sameday/ParcelGrid.h"
#include "session/CodeTables.h"

namespace board {
namespace {

/// The request is made before the question, so the polls under that cannot change its parcel.
void askAndSend(const Request& request)
{
    if (!askYesNo(LAN_STATUS_ASK))
        return;
    if (const Reply reply = sendOrExplain(request, LAN_FAILED + "\n"); reply.ok())
        ShowMsgBox(LAN_STATUS_CHANGED + "\r\n" + reply.message);
}

} // namespace

ParcelMenu::ParcelMenu(QWidget* board)
    : QMenu(board)
    , m_requestCollection(addChange("집하요청 변경", ParcelStatus::CollectionRequested))
    , m_receive(addChange("접수 변경", OrderStatus::Received))
    , m_release(addChange("대기해제", OrderStatus::Released))
    , m_cancel(addMenu("취소 변경"))
    , mnDayChgArrive(addAction("도착"))
{
    setObjectName("mnSameDay");
    session::offerCancelReasons(m_cancel, [this](const session::CancelReason& reason) {
        proc_SameDayOrderChangeStatus(OrderStatus::Cancelled, reason.code);
    });
    connectGuarded(mnDayChgArrive, &QAction::triggered, this, "CS01_45_V01",
                   [this] { askAndSend(parcelArrivalRequest(m_orderNumber)); });
}

void ParcelMenu::mnSameDayPopup(const ParcelGrid& grid, int record, const QPoint& globalPosition)
{
    const Row& row = grid.record(record);
    // Copied, since popup() returns at once and the grid may load again before an item is clicked.
    m_orderNumber = row.value(ParcelField::Number);
    m_status = row.value(grid.list().statusField);

    const bool onLine = &grid.list() == &BranchLineList;
    const bool collected = m_status == ParcelStatus::CollectionDeparted;
    m_requestCollection->setVisible(onLine && m_status == OrderStatus::Received);
    m_receive->setVisible(onLine && m_status == OrderStatus::Inquiry);
    m_release->setVisible(onLine && OrderStatus::isWaiting(m_status));
    // Must follow the three calls above: cancelling is offered exactly when one of those changes
    // is.
    const bool mayCancel = m_requestCollection->isVisible() || m_receive->isVisible() || m_release->isVisible();
    m_cancel->menuAction()->setVisible(mayCancel);
    // For the hub list only: status 6203 shows the item as 집화하차, 7203 as 간선하차.
    mnDayChgArrive->setVisible(!onLine && (collected || m_status == ParcelStatus::TrunkDeparted));
    mnDayChgArrive->setText(collected ? "집화하차" : "간선하차");
    // isEmpty() looks at visible items only, so a completed branch line parcel opens nothing.
    if (CheckAuthGrade(3) && !isEmpty())
        popup(globalPosition);
}

QAction* ParcelMenu::addChange(const QString& caption, const QString& status)
{
    QAction* item = addAction(caption);
    // Captures by value, as the references passed in may be gone by the time of a click.
    connectGuarded(item, &QAction::triggered, this, "CS01_34_V01",
                   [=, this] { proc_SameDayOrderChangeStatus(status); });
    return item;
}

void ParcelMenu::proc_SameDayOrderChangeStatus(const QString& status, const QString& cancelReason)
{
    askAndSend(sameDayStatusRequest({m_orderNumber, m_status, status, cancelReason}));
}

} // namespace board
