#pragma once

#include "core/CidLib.h"
#include "platform/CallerIdDevices.h"
#include "platform/Clock.h"

#include <QObject>

#include <memory>

namespace callerid {

/// The text of a telecom login result; empty for a code that the service does not list.
QString telecomLoginText(int code);

/// The telecom operator's caller-ID service: the login with the agency's account, a new login about once a minute
/// while the service reports no connection, and its ringing calls.
class TelecomCallerId : public QObject {
    Q_OBJECT

public:
    explicit TelecomCallerId(std::unique_ptr<platform::TelecomControl> control);

    /// True when the service accepted the login. Logs in only when it is not connected already.
    bool func_Kt_Login();

    /// For the end of the program: logs out when connected.
    void logout();

    bool isReLoginRunning() const { return TMR_KTPC.isActive(); }

signals:
    void callArrived(const HEADER& call);
    /// For the caller-ID panel of the status bar: "CID:KTPC" when connected.
    void connectionChanged(bool connected);

private:
    void KTPCBizX1EventConnect(int result);
    void KTPCBizX1EventCID(const QString& caller, const QString& callee, const QString& result,
                           const QString& callSequence, const QString& lineSequence);
    void proc_Kt_phone(const QString& calledNumber, const QString& caller);
    void TMR_KTPCTimer();

    std::unique_ptr<platform::TelecomControl> KTPCBizX1;
    platform::Timer TMR_KTPC{std::chrono::seconds(1)};
    int m_reLoginTicks = 0;
};

} // namespace callerid
