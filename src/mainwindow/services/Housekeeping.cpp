#include "mainwindow/services/Housekeeping.h"

#include "core/Guard.h"
#include "core/Log.h"
#include "core/ugnl.h"
#include "platform/Process.h"

#include <QFile>

namespace shell {
namespace {

const QString TransferProgram = "QUASTEL.exe";

void keepTransferProgramRunning()
{
    if (USER_INFO.TRS_APP_USE != "1" || USER_INFO.userType() != UserType::Branch)
        return;
    if (QFile::exists(GS_EXE_PATH + TransferProgram) && !platform::isProgramRunning(TransferProgram))
        if (!platform::startProgram(GS_EXE_PATH + TransferProgram))
            WriteLog("TransferProgram could not be started: " + GS_EXE_PATH + TransferProgram);
}

} // namespace

Housekeeping::Housekeeping()
{
    connectGuarded(&TMR_CHK_PROCESS, &platform::Timer::timeout, this, "TMR_CHK_PROCESSTimer",
                   &Housekeeping::TMR_CHK_PROCESSTimer);
}

void Housekeeping::TMR_CHK_PROCESSTimer()
{
    m_tick = m_tick % 60 + 1;
    if (m_tick % 3 == 0)
        emit noticeReminderDue();
    if (m_tick % 5 == 0)
        keepTransferProgramRunning();
    emit secondPassed();
}

} // namespace shell
