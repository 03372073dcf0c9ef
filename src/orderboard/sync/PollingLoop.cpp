#include "orderboard/sync/PollingLoop.h"

#include "core/Guard.h"
#include "core/Log.h"
#include "core/SessionState.h"
#include "core/uTcpClient.h"
#include "orderboard/sync/StepLog.h"

namespace board {
namespace {

constexpr int ListTicks = 3;
constexpr int ReconnectTicks = 5;
constexpr int WaitingTimeTicks = 11;
constexpr int LongestSilenceTicks = 60;

/// Brief, since the window stands still meanwhile.
constexpr std::chrono::seconds ReconnectTimeout{1};

void run(const PollSteps::Step& step)
{
    if (step)
        step();
}

} // namespace

PollingLoop::PollingLoop(QObject* parent)
    : QObject(parent)
{
    connect(&TMR_SEARCH, &platform::Timer::timeout, this, &PollingLoop::TMR_SEARCHTimer);
}

void PollingLoop::start()
{
    m_started = true;
    updateTimer();
}

void PollingLoop::stop()
{
    m_started = false;
    updateTimer();
}

void PollingLoop::setHeld(bool held)
{
    m_held = held;
    updateTimer();
}

void PollingLoop::updateTimer()
{
    if (!m_started || m_held || m_ticking)
        TMR_SEARCH.stop();
    else if (!TMR_SEARCH.isActive())
        TMR_SEARCH.start();
}

void PollingLoop::TMR_SEARCHTimer()
{
    if (!GB_INIT_DONE)
        return;

    // A step may open a box, under which the timer would tick again.
    m_ticking = true;
    updateTimer();
    ++m_ticksInCycle;
    guarded("TMR_SEARCHTimer", [this] { GB_CONNECTED ? pollServer() : tryToReconnect(); });
    emit ticked();
    m_ticking = false;
    updateTimer();
}

void PollingLoop::pollServer()
{
    StepLog log;
    if (m_ticksInCycle >= ListTicks)
        loadLists(log);
    else
        log.reached(1);

    if (++GI_READY_TIME_CNT >= WaitingTimeTicks) {
        GI_READY_TIME_CNT = 0;
        guarded("proc_Load_WorkControl_ReadyTime", [this] { run(steps.waitingTimes); });
    }
    if (++GI_DVRY_INFO_CNT >= GI_DVRY_INFO_TICKS)
        pollGroups(log);
    if (++GI_IDLE_CNT > LongestSilenceTicks) {
        WriteLog("Dummy Send");
        SendKeepAlive();
    }
    if (++GI_MSG_CHK_CNT >= GI_MSG_CHK_TICKS)
        pollMessages(log);
    log.finish();
}

void PollingLoop::loadLists(StepLog& log)
{
    restartCycle();
    WriteLog("3 Sec");
    log.reached(2);
    run(steps.riders);
    log.reached(6);
    run(steps.orders);
    run(steps.sameDayLists);
    log.reached(7);
    run(steps.cash);
    log.reached(8);
}

void PollingLoop::pollGroups(StepLog& log)
{
    logErrorAs("TMR_SEARCHTimer FRM_MAIN.proc_Dvry_info Err:", [&] {
        log.reached(9);
        run(steps.groupStates);
        log.reached(10);
        run(steps.groupDisplay);
        log.reached(11);
        GI_DVRY_INFO_CNT = 0;
    });
}

void PollingLoop::pollMessages(StepLog& log)
{
    logErrorAs("TMR_SEARCHTimer FRM_MAIN.proc_CHECK_Message Err:", [&] {
        log.reached(12);
        run(steps.messages);
        log.reached(13);
        GI_MSG_CHK_CNT = 0;
    });
}

void PollingLoop::tryToReconnect()
{
    if (m_ticksInCycle < ReconnectTicks || !TCP_CLIENT)
        return;
    restartCycle();
    ConnectServer(*TCP_CLIENT, GS_SVR_HOST, GI_SVR_PORT, ReconnectTimeout);
}

} // namespace board
