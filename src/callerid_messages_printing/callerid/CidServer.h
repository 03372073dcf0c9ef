#pragma once

#include "core/CidLib.h"
#include "platform/Clock.h"
#include "platform/TcpClient.h"

#include <QList>
#include <QObject>

namespace callerid {

/// How the caller-ID server is asked: a "102" frame and records up to ETX, or "101" frames both ways.
enum class CidExchange { FixedFrames = 0, Etx = 1 };

/// The calls of one reply. A reply holding "!" says nothing; a record of the ETX form with fewer than four fields
/// is passed over.
QList<HEADER> proc_Parse_CidReply(const QString& reply, CidExchange mode);

/// The network caller-ID server, polled every 700 ms while connected, by the first instance of the program only.
class CidServerPoller : public QObject {
    Q_OBJECT

public:
    CidServerPoller();

    /// (Re)connects to the server of CID_INFO and makes the first exchange. False when the address is unusable or
    /// no connection came about.
    bool fnc_cid_conf();

    /// For the end of the program.
    void stop();

    bool isConnected() const { return idtCID.isConnected(); }
    bool isPolling() const { return tmrIDTCID.isActive(); }

signals:
    void callArrived(const HEADER& call);
    /// Up while polls go on; down when the link is lost or the server stopped the polling.
    void linkChanged(bool up);
    void settingsWanted();

private:
    void idtCIDConnected();
    void idtCIDDisconnected();
    void tmrIDTCIDTimer();
    QString exchange(const QString& frame, bool withEtx, std::chrono::milliseconds readTimeout);
    void route(const QString& reply);
    /// After a failed connect or first exchange: logs it and leaves the poller stopped and disconnected.
    void dropLink(const std::exception& error);

    platform::TcpClient idtCID;
    platform::Timer tmrIDTCID{std::chrono::seconds(1)};
    int m_downTicks = 0; ///< consecutive ticks that found the link down
    bool m_stoppedByServer = false;
    bool m_closing = false;
};

} // namespace callerid
