/*
 * Manages a fixed set of sheets on which order entry windows open, for new orders, incoming calls
 * and modifications. A sheet is first marked as taken, then open() prepares and shows its window,
 * which windowOn() builds on first use and keeps for later orders. When the window reports that it
 * is closed, release() hides it and frees the sheet. The source stored in the slot tells the host
 * where to return to.
 */
#include "intake/pool/EntryPool.h"

#include "core/Guard.h"
#include "core/ufunc.h"
#include "core/ugnl.h"
#include "intake/ACCEPTU.h"
#include "session/CodeTables.h"

#include <span>

namespace intake {
namespace {

constexpr int EntryGrade = 3;
constexpr int NewOrderSheets = 5;

// Each kind has five sheets for new orders followed by one for modifying: delivery uses 0 to 4 and
// 5, quick uses 6 to 10 and 11. m_slots is indexed by these numbers.
int firstSheetOf(ShopKind kind)
{
    return kind == ShopKind::Delivery ? 0 : NewOrderSheets + 1;
}

int modifySheetOf(ShopKind kind)
{
    return firstSheetOf(kind) + NewOrderSheets;
}

ShopKind kindOfSheet(int sheet)
{
    // The delivery modify sheet, 5, lies below the first quick sheet, 6, and so counts as
    // delivery.
    return sheet < firstSheetOf(ShopKind::Quick) ? ShopKind::Delivery : ShopKind::Quick;
}

std::optional<ShopKind> chooseKind()
{
    // The operator is asked only when both kinds of store exist. With neither, delivery is taken.
    if (!GB_DVRY_ST_EXIST || !GB_QUICK_ST_EXIST)
        return GB_QUICK_ST_EXIST ? ShopKind::Quick : ShopKind::Delivery;
    const MsgResult answer = ShowMsgBox("접수창을 선택하세요.", MsgKind::OrderKind);
    if (answer == MsgResult::Cancel)
        return std::nullopt;
    return answer == MsgResult::Quick ? ShopKind::Quick : ShopKind::Delivery;
}

std::optional<ShopKind> kindOfStore(const TST_LIST* store)
{
    if (store && ShopType::isDeliveryKind(store->SHOP_TYPE))
        return ShopKind::Delivery;
    if (store && ShopType::isQuickKind(store->SHOP_TYPE))
        return ShopKind::Quick;
    return std::nullopt;
}

// Only warns; openForCall() opens the window all the same.
void warnOfStoreStatus(const QString& status)
{
    static const QHash<QString, QString> complaints{
        {DataStatus::Deleted, "삭제된"}, {DataStatus::Stopped, "정지된"}, {DataStatus::CashShort, "캐쉬부족"}};
    if (complaints.contains(status))
        ShowMsgBox(complaints[status] + " 가맹점입니다.\r\n다른 가맹점을 선택하세요", MsgKind::Error);
}

} // namespace

EntryPool::EntryPool(TFRM_ACP* host)
    : QObject(host)
    , FRM_ACP(host)
{
}

void EntryPool::openNewOrder()
{
    if (!CheckAuthGrade(EntryGrade))
        return;
    const std::optional<ShopKind> kind = chooseKind();
    if (!kind || !canOpen(*kind))
        return;
    if (const std::optional<int> sheet = takeFreeSheet(*kind)) {
        // The quick tabs count on from the delivery tabs, without the modify sheet between them.
        const int number = *kind == ShopKind::Delivery ? *sheet + 1 : *sheet;
        // Sheets 0 to 4 are captioned 접수1 to 접수5, and sheets 6 to 10 are 접수6 to 접수10.
        open(*sheet, QString("접수%1").arg(number), [](EntryWindow& window) { window.proc_Init(); });
    } else {
        emit hostWanted();
    }
}

bool EntryPool::openForCall(const IncomingCall& call)
{
    if (!CheckAuthGrade(EntryGrade))
        return false;
    const TST_LIST* store = ST_LIST.find(call.storeCode);
    const std::optional<ShopKind> kind = kindOfStore(store);
    // canOpen() is asked first because takeFreeSheet() marks the sheet as taken, and only
    // release() frees it again. A store that is not found, or is of neither kind, gets no sheet.
    const std::optional<int> sheet = kind && canOpen(*kind) ? takeFreeSheet(*kind) : std::nullopt;
    if (!sheet) {
        emit hostWanted();
        return false;
    }
    if (call.storeIsKnown)
        warnOfStoreStatus(QString(store->DATA_STAUS));
    open(*sheet, call.tabCaption, [&](EntryWindow& window) { window.proc_Acc_init(call); });
    return true;
}

void EntryPool::openForModify(ShopKind kind, const OrderToModify& order)
{
    if (!CheckAuthGrade(EntryGrade) || !canOpen(kind))
        return;
    // There is one modify sheet per kind, so it is addressed directly instead of searched for. The
    // source comes from the order, not from the active form.
    const int sheet = modifySheetOf(kind);
    m_slots[sheet].taken = true;
    m_slots[sheet].source = order.source;
    open(sheet, "수정[" + session::CCB_O2.name(order.status) + "-" + order.todayNumber + "]",
         [order](EntryWindow& window) { window.proc_Init(order); });
}

bool EntryPool::func_CheckAccepWindow() const
{
    const bool modifying = isModifying(ShopKind::Delivery);
    // New quick orders are left out while a delivery order is being modified, so that case gets
    // the second message. Either way the result is true only when no sheet of either kind is
    // taken.
    if (hasNewOrder(ShopKind::Delivery) || (!modifying && hasNewOrder(ShopKind::Quick))) {
        ShowMsgBox("접수창을 모두 닫은 뒤 동기화 하세요.");
        return false;
    }
    if (modifying || isModifying(ShopKind::Quick)) {
        ShowMsgBox("수정창을 닫은 뒤 동기화 하세요.");
        return false;
    }
    return true;
}

void EntryPool::showBalances()
{
    for (const Slot& slot : m_slots) {
        if (slot.taken && slot.window)
            slot.window->showBalances();
    }
}

void EntryPool::closeAll()
{
    // Blocks the signals that the pool itself emits, such as returnWanted. Those of the windows
    // still arrive, so release() goes on freeing the sheets.
    const QSignalBlocker quiet(this);
    for (const Slot& slot : m_slots) {
        if (slot.taken && slot.window)
            slot.window->proc_Close_Acc();
    }
}

/// The sheet is taken at once, since another call can arrive under a message box before its window is shown.
std::optional<int> EntryPool::takeFreeSheet(ShopKind kind)
{
    // Stops before the modify sheet, which is never given to a new order.
    for (int sheet = firstSheetOf(kind); sheet < modifySheetOf(kind); ++sheet) {
        if (Slot& slot = m_slots[sheet]; !slot.taken) {
            slot.taken = true;
            slot.source = GS_ACTIVE_FORM == "FRM_ORD_OLD" ? OrderSource::PastOrders : OrderSource::Board;
            return sheet;
        }
    }
    return std::nullopt;
}

void EntryPool::open(int sheet, const QString& caption, const std::function<void(EntryWindow&)>& prepare)
{
    EntryWindow& window = windowOn(sheet);
    // A window kept from an earlier order is hidden while it is prepared, so that the change of
    // contents is not seen. The focus is set last, after the host has been asked for.
    window.hide();
    guarded("proc_Init", [&] { prepare(window); });
    FRM_ACP->openSheet(sheet, caption);
    window.show();
    emit hostWanted();
    window.setFocus();
}

EntryWindow& EntryPool::windowOn(int sheet)
{
    // A reference to the slot's pointer, so the assignment below stores the new window in the
    // slot. The connections are therefore made once per window; repeating them at each opening
    // would run release() several times for one closing.
    EntryWindow*& window = m_slots[sheet].window;
    if (window)
        return *window;
    const ShopKind kind = kindOfSheet(sheet);
    const EntryMode mode = sheet == modifySheetOf(kind) ? EntryMode::Modify : EntryMode::NewOrder;
    // Built on its sheet, the window is not moved to it afterwards: under a style sheet, a move restyles all of it.
    QWidget* parent = FRM_ACP->sheetWidget(sheet);
    window = kind == ShopKind::Delivery ? new TFRM_ACCEPT(mode, parent) : m_makeQuickWindow(mode, parent);
    FRM_ACP->dock(sheet, window);

    connect(window, &EntryWindow::closed, this, [this, sheet] { release(sheet); });
    connect(window, &EntryWindow::sameDayLabelRequested, this, &EntryPool::sameDayLabelRequested);
    connectGuarded(window, &EntryWindow::modifyRequested, this, "proc_Ord_Modify", [this](const ListedOrder& order) {
        // No source is given, so the order keeps the default, OrderSource::Board.
        openForModify(order.window == ListedOrder::Window::Quick ? ShopKind::Quick : ShopKind::Delivery,
                      {.orderNo = order.orderNo, .status = order.status, .todayNumber = order.todayNumber});
    });
    return *window;
}

void EntryPool::release(int sheet)
{
    Slot& slot = m_slots[sheet];
    slot.window->hide();
    // Freed before returnWanted is emitted, so that a receiver already finds the sheet free. The
    // window itself stays in the slot for reuse.
    slot.taken = false;
    if (!FRM_ACP->closeSheet(sheet))
        emit returnWanted(slot.source);
}

bool EntryPool::hasNewOrder(ShopKind kind) const
{
    // The span covers the five new-order sheets only; the modify sheet after them is left to
    // isModifying().
    return std::ranges::any_of(std::span(m_slots).subspan(firstSheetOf(kind), NewOrderSheets), &Slot::taken);
}

bool EntryPool::isModifying(ShopKind kind) const
{
    return m_slots[modifySheetOf(kind)].taken;
}

} // namespace intake
