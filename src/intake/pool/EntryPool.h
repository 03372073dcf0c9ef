#pragma once

#include "core/domain/Lookups.h"
#include "intake/ACPU.h"
#include "intake/pool/EntryWindow.h"

#include <QObject>

#include <array>
#include <functional>

namespace intake {

/// The entry windows: for each kind of store five for new orders and one for modifying, each on its own sheet.
/// A window is built when it is first needed and then serves one order after another.
class EntryPool : public QObject {
    Q_OBJECT

public:
    /// Builds a window on the given parent.
    using WindowMaker = std::function<EntryWindow*(EntryMode, QWidget*)>;

    /// The pool belongs to the host.
    explicit EntryPool(TFRM_ACP* host);

    /// Until this is called, no quick window opens.
    void setQuickWindowMaker(WindowMaker maker) { m_makeQuickWindow = std::move(maker); }

    // These three need the level-3 right. When no window is free, the host still comes to the front.

    /// The top button "접수". Asks for the kind when the user has stores of both.
    void openNewOrder();
    /// True when a window was opened.
    bool openForCall(const IncomingCall& call);
    void proc_Ord_Modify(const OrderToModify& order) { openForModify(ShopKind::Delivery, order); }
    void proc_Ord_Modify_Quick(const OrderToModify& order) { openForModify(ShopKind::Quick, order); }

    /// True when no window is open; otherwise asks the operator to close them.
    bool func_CheckAccepWindow() const;
    /// The user's cash has changed.
    void showBalances();
    /// For the shutdown; returns to no page.
    void closeAll();

signals:
    void hostWanted();
    /// The last window has closed; it had been opened from this page.
    void returnWanted(intake::OrderSource page);
    void sameDayLabelRequested(const QString& orderNo);

private:
    struct Slot {
        EntryWindow* window = nullptr;
        bool taken = false;
        OrderSource source = OrderSource::Board;
    };

    std::optional<int> takeFreeSheet(ShopKind kind);
    void openForModify(ShopKind kind, const OrderToModify& order);
    void open(int sheet, const QString& caption, const std::function<void(EntryWindow&)>& prepare);
    EntryWindow& windowOn(int sheet);
    void release(int sheet);
    bool hasNewOrder(ShopKind kind) const;
    bool isModifying(ShopKind kind) const;
    bool canOpen(ShopKind kind) const { return kind == ShopKind::Delivery || m_makeQuickWindow; }

    TFRM_ACP* FRM_ACP;
    WindowMaker m_makeQuickWindow;
    std::array<Slot, TFRM_ACP::SheetCount> m_slots;
};

} // namespace intake
