#pragma once

#include "callerid_messages_printing/printing/ReceiptPrinters.h"
#include "mainwindow/services/AdminPage.h"
#include "mainwindow/services/DeliveryAppReceiver.h"
#include "mainwindow/services/GroupPoll.h"

#include <QObject>

#include <memory>

class TFRM_ACP;
class TFRM_MAIN;
class TFRM_ORD;
class TFRM_WORK_CONTROL;
class TFRM_WORK_CONTROL_O;

namespace intake {
class EntryPool;
}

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
    void wireBackOffice();
    void wirePrinting();
    void wireMaps();
    void btnMainTopWorkControlClick();
    TFRM_WORK_CONTROL_O& orderControlMap();
    void btnMainTopPrintClick();

    Program& m_program;
    TFRM_MAIN& m_window;
    GroupPoll m_groupPoll;
    AdminPage m_adminPage;
    DeliveryAppReceiver m_deliveryApps;
    printing::ReceiptPrinters m_printers;
    std::unique_ptr<TFRM_ORD> FRM_ORD;
    std::unique_ptr<TFRM_ACP> FRM_ACP;
    intake::EntryPool* m_entries;
    std::unique_ptr<TFRM_WORK_CONTROL> FRM_WORK_CONTROL;
    std::unique_ptr<TFRM_WORK_CONTROL_O> FRM_WORK_CONTROL_O;
};

} // namespace shell
