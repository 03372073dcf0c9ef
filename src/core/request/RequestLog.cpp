/*
 * Writes the request trace and the failure lines, looking up by request id what must stay out of
 * the trace. One table drives both choices: describeRequest drops secret parameters, and
 * traceExchange drops a secret reply. The two trace functions do nothing while GB_REQ_LOG is off;
 * the failure lines do not depend on it.
 */
#include "core/request/RequestLog.h"

#include "core/Installation.h"
#include "core/Log.h"
#include "core/request/Reply.h"

#include <QHash>

namespace {

/// Where a request's secrets travel: its parameters, its reply or both.
struct Secret {
    bool inParams = false;
    bool inReply = false;
};

constexpr Secret InParams{.inParams = true};
constexpr Secret InReply{.inReply = true};
constexpr Secret InBoth{.inParams = true, .inReply = true};

Secret secretOf(const QString& requestId)
{
    static const QHash<QString, Secret> secrets{
        {"LN02_01_V01", InParams}, // login
        {"LN00_03_V01", InBoth},   // phone and PC registration: the phone number, and the token that comes back
        {"LN00_04_V01", InParams}, {"LN00_05_V01", InParams}, {"CS01_21_V01", InParams}, // pay transfers
        {"CS04_03_V01", InParams}, {"CS07_27_V01", InParams}, // withdrawals, users, riders and employees
        {"CS07_18_V03", InParams}, {"CS07_19_V03", InParams}, {"CS06_52_V01", InParams}, {"CS06_55_V01", InParams},
        {"CS07_25_V01", InReply},  {"CS07_15_V01", InReply},  {"CS06_54_V01", InReply},
    };
    // An id that the table lacks yields a default Secret with both flags false, so a new request
    // that carries secrets needs an entry here.
    return secrets.value(requestId);
}

} // namespace

bool hasSecretParams(const QString& requestId)
{
    return secretOf(requestId).inParams;
}

QString describeRequest(const Request& request)
{
    return hasSecretParams(request.id) ? request.id : request.id + " " + request.params.text();
}

void traceCall(const Request& request)
{
    if (GB_REQ_LOG)
        WriteLogFile(request.id, GS_REQ_LOG_DIR + "CallReqNum.log");
}

void traceExchange(const Request& request, const QByteArrayList& bodies)
{
    // Up to 99 bodies are joined into one entry; 100 bodies make 100 entries, each repeating the
    // request's description.
    constexpr qsizetype MaxBodiesInOneEntry = 99;
    if (!GB_REQ_LOG)
        return;

    const auto write = [&](const QByteArray& reply) {
        WriteLogFile(describeRequest(request) + " " + QString::fromUtf8(reply), GS_REQ_LOG_DIR + request.id + ".log");
    };
    // A secret reply still leaves one entry, with the request's description and an empty body.
    if (secretOf(request.id).inReply)
        write({});
    else if (bodies.size() <= MaxBodiesInOneEntry)
        write(bodies.join("\r\n"));
    else
        std::ranges::for_each(bodies, write);
}

void logNoReply(const QString& name)
{
    WriteLog(name + " ERR[NO RESULT]");
}

void logRefusal(const QString& name, const Reply& reply)
{
    WriteLog(name + " is Fail " + reply.code + ":" + reply.message);
}
