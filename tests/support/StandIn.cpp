/*
 * Runs a server process for one test and controls it over its standard input and output. Each
 * request to it passes through call(), which writes a verb with its arguments and blocks until the
 * answer has come. The functions at the end build replies whose rows travel as separated texts in
 * a JSON body.
 */
#include "support/StandIn.h"

#include "standin/frame/ControlProtocol.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

using standin::Verb;

namespace {

// A time that is not set leaves nothing after "--time=".
QStringList commandLine(const StandInOptions& options)
{
    return {"--control",
            "--time=" + options.time.toString(Qt::ISODateWithMs),
            "--stores=" + QString::number(options.size.stores),
            "--riders=" + QString::number(options.size.riders),
            "--orders=" + QString::number(options.size.orders),
            "--live-orders=" + QString::number(options.size.liveOrders)};
}

} // namespace

// Result and the argument types must match what the server reads and writes for the verb, since
// the data is unpacked by type alone. Calls that name no Result wait for a bool, so they too
// return only after the server has answered.
template <typename Result, typename... Values>
Result StandIn::call(const Values&... verbAndArguments)
{
    // The inner pack() joins the verb and its arguments, the outer one wraps them as a single
    // message.
    m_process.write(standin::pack(standin::pack(verbAndArguments...)));
    // An answer may arrive in pieces, so the bytes are gathered until takeMessage() finds a whole
    // one.
    QByteArray received;
    // Ends when no new data comes within QProcess's default of 30 seconds, or when the process has
    // ended.
    while (m_process.waitForReadyRead()) {
        received += m_process.readAll();
        if (const auto answer = standin::takeMessage(received)) {
            QDataStream stream(*answer);
            return standin::unpack<Result>(stream);
        }
    }
    ADD_FAILURE() << "The stand-in does not answer: " << m_process.errorString().toStdString();
    // The test goes on with a default value, such as an empty list or port 0.
    return {};
}

StandIn::StandIn(const StandInOptions& options)
{
    // Error output goes to the test's own; standard output stays apart, as it carries the answers.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Found from the test program's folder, so the working directory does not matter.
    m_process.start(QCoreApplication::applicationDirPath() + "/../test-bin/standin", commandLine(options));
    m_process.waitForStarted();
    // No port is given on the command line; the server reports the two it uses.
    std::tie(m_dispatchPort, m_httpPort) = call<std::pair<quint16, quint16>>(Verb::Ports);
}

StandIn::~StandIn()
{
    // Both lists must be asked for before the process is killed. What the test took itself no
    // longer appears in them.
    for (const QString& id : takeUnknownIds())
        ADD_FAILURE() << "The stand-in received the unknown request \"" << id.toStdString() << '"';
    for (const QString& misfit : takeMisfits())
        ADD_FAILURE() << "The stand-in refused a request that does not fit its layout: " << misfit.toStdString();
    m_process.kill();
    // QProcess must not be destroyed while its process still runs.
    m_process.waitForFinished();
}

QString StandIn::httpHost() const
{
    return "127.0.0.1:" + QString::number(m_httpPort);
}

QString StandIn::url(const QString& path) const
{
    return "http://" + httpHost() + path;
}

QList<standin::Request> StandIn::requests()
{
    return call<QList<standin::Request>>(Verb::Requests);
}

QList<standin::Request> StandIn::requests(const QString& id)
{
    QList<standin::Request> matching = requests();
    // Filters a local copy; the server keeps its list until clearRequests().
    matching.removeIf([&](const standin::Request& request) { return request.id != id; });
    return matching;
}

standin::Request StandIn::lastRequest(const QString& id)
{
    const QList<standin::Request> matching = requests(id);
    EXPECT_FALSE(matching.isEmpty()) << "The stand-in received no " << id.toStdString();
    // For an empty list the index is -1, and value() then gives a default request instead of
    // reading out of bounds.
    return matching.value(matching.size() - 1);
}

QStringList StandIn::requestIds()
{
    QStringList ids;
    for (const standin::Request& request : requests())
        ids << request.id;
    return ids;
}

QList<standin::HttpRequest> StandIn::httpRequests()
{
    return call<QList<standin::HttpRequest>>(Verb::HttpRequests);
}

void StandIn::clearRequests()
{
    call(Verb::ClearRequests);
}

QStringList StandIn::takeUnknownIds()
{
    return call<QStringList>(Verb::UnknownIds);
}

QStringList StandIn::takeMisfits()
{
    return call<QStringList>(Verb::Misfits);
}

void StandIn::script(const QString& id, const ScriptedReply& reply, Repeat repeat)
{
    scriptPackets(id, {reply}, repeat);
}

void StandIn::scriptPackets(const QString& id, const QList<ScriptedReply>& packets, Repeat repeat)
{
    call(Verb::Script, id, packets, repeat);
}

void StandIn::scriptHttp(const QString& path, const standin::HttpResponse& response, Repeat repeat)
{
    call(Verb::HttpScript, path, response, repeat);
}

void StandIn::fault(const QString& id, const Fault& fault, Repeat repeat)
{
    call(Verb::Fault, id, fault, repeat);
}

void StandIn::faultHttp(const QString& path, const Fault& fault, Repeat repeat)
{
    call(Verb::HttpFault, path, fault, repeat);
}

void StandIn::clearScripts()
{
    call(Verb::ClearScripts);
}

void StandIn::dropConnections()
{
    call(Verb::DropConnections);
}

void StandIn::stop()
{
    call(Verb::Stop);
}

void StandIn::resume()
{
    call(Verb::Resume);
}

void StandIn::restart()
{
    // The process lives on, so the ports read in the constructor remain in use.
    stop();
    resume();
}

void StandIn::setTime(const QDateTime& time)
{
    call(Verb::SetTime, time);
}

QJsonValue StandIn::command(const QString& name, const QJsonObject& arguments)
{
    const auto result = call<standin::CommandResult>(Verb::Command, name, arguments);
    if (!result.error.isEmpty())
        ADD_FAILURE() << "The command " << name.toStdString() << " failed: " << result.error.toStdString();
    // After a refused command the value is still returned, and the test goes on with it.
    return result.value;
}

namespace {

QJsonArray texts(const QList<QStringList>& rows)
{
    QJsonArray array;
    for (const QStringList& row : rows)
        array.append(row.join(u'│') + u'│');
    return array;
}

QByteArray textReply(const ScriptedReply& reply, const QJsonArray& rows1, const QJsonArray& rows2,
                     const QJsonArray& rows3)
{
    // All three row lists are written, as empty arrays when there are no rows.
    const QJsonObject body{{"OUT_CODE", reply.code}, {"OUT_MSG", reply.message}, {"OUT_VAL", reply.value},
                           {"OUT_ROW1", rows1},      {"OUT_ROW2", rows2},        {"OUT_ROW3", rows3}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

} // namespace

ScriptedReply asTextRows(const QStringList& rows1, const QStringList& rows2)
{
    // Code, message and value are those of a default ScriptedReply.
    return {.body = textReply({}, QJsonArray::fromStringList(rows1), QJsonArray::fromStringList(rows2), {})};
}

ScriptedReply textRowsOf(const ScriptedReply& reply)
{
    ScriptedReply sent = reply;
    // Only the body is replaced; the copy keeps the reply's other members.
    sent.body = textReply(reply, texts(reply.rows1), texts(reply.rows2), texts(reply.rows3));
    return sent;
}
