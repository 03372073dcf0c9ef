#pragma once

#include "callerid_messages_printing/callerid/CallRouter.h"
#include "callerid_messages_printing/printing/ReceiptPrinters.h"
#include "mainwindow/services/AdminPage.h"
#include "mainwindow/services/DeliveryAppReceiver.h"
#include "mainwindow/services/GroupPoll.h"

#include <QObject>

#include <memory>
#include <vector>

class TFRM_ACP;
class AlertStack;

namespace messages {
class MessageCenter;
class TFRM_SEND_MSG;
class TMessageSendMultiUserFrm;
} // namespace messages

namespace notices {
class NoticeCenter;
}

namespace callerid {
class CallerIdDevices;
class CidServerPoller;
class TelecomCallerId;
} // namespace callerid
class TFRM_MAIN;
class TFRM_ORD;
class TFRM_WORK_CONTROL;
class TFRM_WORK_CONTROL_O;

namespace intake {
class EntryPool;
}

namespace board {
class OrderGrid;
struct MessageDraft;
} // namespace board

namespace shell {

class Program;

/// Owns the subsystems from the login to the end, and connects every call that goes up to the shell or from one
/// subsystem to another. Wiring.cpp is the map of the program.
class Wiring : public QObject {
public:
    Wiring(Program& program, TFRM_MAIN& window);
    ~Wiring() override;

private:
    void wireShell();
    void wireBoard();
    void wireIntake();
    void wireQuick();
    void wireBackOffice();
    void wirePrinting();
    void wireCallerId();
    void wireMessages();
    void composeMessage(const board::MessageDraft& draft);
    void wireMaps();
    void btnMainTopWorkControlClick();
    TFRM_WORK_CONTROL_O& orderControlMap();
    /// The top button "수정": the order selected on the board or in the past orders.
    void modifyFocusedOrder();
    void btnMainTopPrintClick();
    void wireSettings();
    /// The settings window's list of columns follows a column that the user moved.
    void proc_Ord_Grid_Load();
    /// Each order grid that exists now: live, completed and past.
    std::vector<board::OrderGrid*> orderGrids() const;

    Program& m_program;
    TFRM_MAIN& m_window;
    GroupPoll m_groupPoll;
    AdminPage m_adminPage;
    DeliveryAppReceiver m_deliveryApps;
    printing::ReceiptPrinters m_printers;
    std::unique_ptr<TFRM_ORD> FRM_ORD;
    std::unique_ptr<TFRM_ACP> FRM_ACP;
    intake::EntryPool* m_entries;
    callerid::CallRouter m_calls;
    std::unique_ptr<callerid::CallerIdDevices> m_callerIdDevices;
    std::unique_ptr<callerid::CidServerPoller> m_cidServer;
    std::unique_ptr<callerid::TelecomCallerId> m_telecom;
    std::unique_ptr<AlertStack> DAW_MNG;
    std::unique_ptr<messages::MessageCenter> m_messages;
    std::unique_ptr<notices::NoticeCenter> m_notices;
    std::unique_ptr<messages::TFRM_SEND_MSG> FRM_SEND_MSG;
    std::unique_ptr<messages::TMessageSendMultiUserFrm> MessageSendMultiUserFrm;
    std::unique_ptr<TFRM_WORK_CONTROL> FRM_WORK_CONTROL;
    std::unique_ptr<TFRM_WORK_CONTROL_O> FRM_WORK_CONTROL_O;
};

} // namespace shell
