/*
 * Gives the window benchmarks a logged-in session and the raw packets of a reply, with several
 * ways to read them. The login comes first, because it creates the TCP_CLIENT that fetching uses.
 * The fetched bodies can then be parsed repeatedly without going back to the server.
 */
#include "support/Client.h"

#include "core/request/Wire.h"
#include "core/text/Language.h"
#include "core/uTcpClient.h"
#include "core/ugnl.h"
#include "session/Login.h"
#include "session/Reference.h"
#include "session/Settings.h"
#include "support/Measure.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <stdexcept>

namespace bench {

void logIn(const ScratchInstallation& installation)
{
    setEdition(EditionIndex::ThisBuild);
    SetLanguage();
    setProgramFolder(installation.folder());
    loadDeployment(installation.folder());
    QDir().mkpath(GS_LOG_PATH);
    session::loadSettings();
    // Set after the settings are loaded, so these values hold whatever the settings put there.
    USER_INFO.GUBUN = RunMode::Production;
    USER_INFO.ID = "head";
    USER_INFO.PW = "1234";
    if (!session::attemptLogin().accepted())
        throw std::runtime_error("The login failed");

    // The caller releases this client with FreeTcpClient when the benchmark is done.
    CreateTcpClient(TCP_CLIENT);
    using namespace session;
    for (const auto load : {proc_Load_ComCode, proc_Load_HdList, proc_Load_BrList, proc_Load_Store, proc_Load_Worker})
        load();
}

QByteArrayList fetchBodies(const Request& request)
{
    // One request asks for all packets; the loop then reads until one is marked as the last, which
    // still carries a body and is kept.
    TCP_CLIENT->write(wire::frame(wire::requestJson(request, wire::Paging::AllPackets)));
    QByteArrayList bodies;
    for (bool last = false; !last;) {
        const wire::Packet packet = wire::readPacket(*TCP_CLIENT, request.timeout, request.bounds);
        bodies << packet.body;
        last = packet.kind == wire::REPLY_LAST;
    }
    return bodies;
}

void parseJson(const QByteArrayList& bodies)
{
    for (const QByteArray& body : bodies) {
        // QJsonDocument gives a null document when parsing fails, so a broken packet ends the
        // benchmark instead of passing as a quick parse.
        if (QJsonDocument::fromJson(body).isNull())
            throw std::runtime_error("A packet of the reply is no JSON");
    }
}

void reportReplySize(const std::string& name, const QByteArrayList& bodies)
{
    constexpr double Mib = 1 << 20;
    qsizetype whole = 0;
    qsizetype largest = 0;
    for (const QByteArray& body : bodies) {
        // Each packet has its own header, so the header length counts once per packet.
        whole += wire::REPLY_HDR_LEN + body.size();
        largest = std::max(largest, wire::REPLY_HDR_LEN + body.size());
    }
    report(name + "_reply_mib", double(whole) / Mib);
    report(name + "_largest_packet_mib", double(largest) / Mib);
}

void parseAndSplit(const QByteArrayList& bodies)
{
    QList<QStringList> rows;
    for (const QByteArray& body : bodies) {
        // A packet without OUT_ROW1 yields an empty array and adds no rows.
        for (const QJsonValue row : QJsonDocument::fromJson(body).object().value("OUT_ROW1").toArray())
            rows << row.toString().split(GS_SEP);
    }
}

Replies parseReplies(const QByteArrayList& bodies)
{
    Replies replies;
    for (const QByteArray& body : bodies)
        replies.push_back(Reply::parse(body));
    return replies;
}

void paint()
{
    QApplication::processEvents();
    // Handles what the first pass posted, so that a repaint requested there is not left for the
    // next measurement.
    QApplication::processEvents();
}

} // namespace bench
