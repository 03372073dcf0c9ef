#pragma once

#include "standin/agency/AgencySize.h"
#include "standin/frame/Messages.h"
#include "standin/frame/Script.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QStringList>

using standin::Fault;
using standin::PacketKind;
using standin::Repeat;
using standin::ScriptedReply;

struct StandInOptions {
    standin::AgencySize size;
    QDateTime time; ///< The server's clock stands still at this time; without it the server follows the real clock.
};

/// A reply whose rows are texts split at the separator, whatever form the call type has the server write: a server may
/// answer any request so. Each text is sent as it stands, with its separators.
ScriptedReply asTextRows(const QStringList& rows1, const QStringList& rows2 = {});
/// The reply with each of its rows sent so, its fields joined by the separator.
ScriptedReply textRowsOf(const ScriptedReply& reply);

/// A stand-in server of the test's own. Every call blocks until the server has carried it out; none runs events.
class StandIn {
public:
    explicit StandIn(const StandInOptions& options = {});
    /// Fails the test if the server received a request id that had neither a handler nor a script, or a request whose
    /// fields did not fit the layout of its id.
    ~StandIn();
    Q_DISABLE_COPY_MOVE(StandIn)

    quint16 dispatchPort() const { return m_dispatchPort; }
    /// "127.0.0.1:port"
    QString httpHost() const;
    QString url(const QString& path) const;

    QList<standin::Request> requests();
    QList<standin::Request> requests(const QString& id);
    /// Fails the test when there is none.
    standin::Request lastRequest(const QString& id);
    QStringList requestIds();
    QList<standin::HttpRequest> httpRequests();
    /// Forgets the requests of both sides.
    void clearRequests();
    /// The unknown ids received so far, which then no longer fail the test.
    QStringList takeUnknownIds();
    /// The requests refused so far for fields that did not fit their layout, each as its id, ": " and what was
    /// wrong; they then no longer fail the test.
    QStringList takeMisfits();

    /// Answers in place of the handler. Several scripts for one use are played in order.
    void script(const QString& id, const ScriptedReply& reply, Repeat repeat = Repeat::Once);
    void scriptPackets(const QString& id, const QList<ScriptedReply>& packets, Repeat repeat = Repeat::Once);
    /// A HEAD request's HTTP scripts and faults are filed under "HEAD " and its path.
    void scriptHttp(const QString& path, const standin::HttpResponse& response, Repeat repeat = Repeat::Once);
    /// Spoils the answer, be it the handler's or a script's.
    void fault(const QString& id, const Fault& fault, Repeat repeat = Repeat::Once);
    void faultHttp(const QString& path, const Fault& fault, Repeat repeat = Repeat::Once);
    /// Withdraws all scripts and faults.
    void clearScripts();

    void dropConnections();
    /// Drops the dispatch connections and refuses new ones until resume(). The HTTP side and all state stay.
    void stop();
    void resume();
    void restart();

    /// Makes the server's clock stand still at the time.
    void setTime(const QDateTime& time);
    /// Runs a command that an area defines. An unknown or refused command fails the test.
    QJsonValue command(const QString& name, const QJsonObject& arguments = {});

private:
    template <typename Result = bool, typename... Values>
    Result call(const Values&... verbAndArguments);

    QProcess m_process;
    quint16 m_dispatchPort = 0;
    quint16 m_httpPort = 0;
};
