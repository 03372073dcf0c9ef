#pragma once

#include "callerid_messages_printing/callerid/WK_CALL_POPU.h"
#include "core/CidLib.h"

#include <QObject>
#include <QPointer>

namespace callerid {

/// An entry tab to open for a call.
struct CallOpening {
    QString storeCode;
    QString storeName;
    QString customerPhone; ///< Formatted; empty when the store itself is calling.
    QString tabCaption;
    bool storeIsKnown = false; ///< A phone of the store matched; otherwise the store is only the first of the list.
};

/// Who a call comes from: a store or a rider by their phones, or a customer of the store whose line was called.
class CallRouter : public QObject {
    Q_OBJECT

public:
    CallRouter();
    ~CallRouter() override;

    /// Every caller-ID source ends here. Logs the call in the day's history, then opens the rider popup or an entry
    /// tab.
    void proc_New_Cid(const HEADER& call);

    /// The window on which the rider popup is centred.
    void setPopupHost(QWidget* host) { m_popupHost = host; }

    /// Null before the first rider has called.
    TFRM_WK_CALL_POP* riderPopup() const { return FRM_WK_CALL_POP; }

signals:
    void entryWanted(const callerid::CallOpening& opening);
    /// The board should list the rider's orders; the text is the rider's phone.
    void riderSearchWanted(const QString& riderPhone);

private:
    void openRiderPopup(const QString& riderCode, const QString& riderPhone);

    QPointer<TFRM_WK_CALL_POP> FRM_WK_CALL_POP;
    QWidget* m_popupHost = nullptr;
};

} // namespace callerid
