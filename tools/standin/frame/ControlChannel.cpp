/*
 * Serves a test's calls over standard input and output. Readable input wakes readCalls(), which
 * gathers bytes, cuts off whole messages and hands them to carryOut(), whose answer is written
 * before the next message is taken. Calls act directly on the scripts, faults and request logs
 * inside the two services; the channel itself keeps only the bytes of an unfinished message
 * between reads.
 */
#include "standin/frame/ControlChannel.h"

#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"
#include "standin/frame/ControlProtocol.h"
#include "standin/frame/DispatchService.h"
#include "standin/frame/WebService.h"

#include <QCoreApplication>

#include <array>

#include <unistd.h>

namespace standin {
namespace {

template <typename Entry>
void addTo(ScriptBook<Entry>& book, QDataStream& call)
{
    // Separate statements fix the reading order as key, entry, repeat; as arguments of one call
    // they could be evaluated in any order.
    const auto key = unpack<QString>(call);
    const auto entry = unpack<Entry>(call);
    book.add(key, entry, unpack<Repeat>(call));
}

} // namespace

ControlChannel::ControlChannel(Agency& agency, DispatchService& dispatch, WebService& web)
    : m_agency(agency)
    , m_dispatch(dispatch)
    , m_web(web)
    , m_input(STDIN_FILENO, QSocketNotifier::Read)
{
    // Unbuffered because nothing here flushes, and a test waiting for its answer would hang.
    m_output.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QObject::connect(&m_input, &QSocketNotifier::activated, [this] { readCalls(); });
}

void ControlChannel::readCalls()
{
    std::array<char, 1 << 16> buffer;
    const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    // Zero means that the input was closed, a negative count that the read failed; both end the
    // program.
    if (count <= 0) {
        QCoreApplication::quit();
        return;
    }
    m_received.append(buffer.data(), count);
    while (const auto message = takeMessage(m_received)) {
        QDataStream call(*message);
        // The outer pack() puts the four-byte length before the answer, the framing that
        // takeMessage() reads.
        m_output.write(pack(carryOut(call)));
    }
}

QByteArray ControlChannel::carryOut(QDataStream& call)
{
    // The verb comes first, and its case reads the arguments that follow. Cases that break answer
    // true once their change is done.
    switch (unpack<Verb>(call)) {
    case Verb::Ports:
        return pack(std::pair(m_dispatch.listener.port(), m_web.listener.port()));
    case Verb::Requests:
        return pack(m_dispatch.requests);
    case Verb::HttpRequests:
        return pack(m_web.requests);
    case Verb::UnknownIds:
        return pack(m_dispatch.takeUnknownIds());
    case Verb::Misfits:
        return pack(m_dispatch.takeMisfits());
    case Verb::Command:
        return runCommand(call);
    case Verb::ClearRequests:
        m_dispatch.requests.clear();
        m_web.requests.clear();
        break;
    case Verb::Script:
        addTo(m_dispatch.scripts, call);
        break;
    case Verb::Fault:
        addTo(m_dispatch.faults, call);
        break;
    case Verb::HttpScript:
        addTo(m_web.scripts, call);
        break;
    case Verb::HttpFault:
        addTo(m_web.faults, call);
        break;
    case Verb::ClearScripts:
        m_dispatch.scripts.clear();
        m_dispatch.faults.clear();
        m_web.scripts.clear();
        m_web.faults.clear();
        break;
    case Verb::DropConnections:
        m_dispatch.listener.dropConnections();
        break;
    case Verb::Stop:
        m_dispatch.listener.stop();
        break;
    case Verb::Resume:
        m_dispatch.listener.resume();
        break;
    case Verb::SetTime:
        m_agency.setTime(unpack<QDateTime>(call));
        break;
    }
    return pack(true);
}

QByteArray ControlChannel::runCommand(QDataStream& call)
{
    const auto name = unpack<QString>(call);
    try {
        const auto command = allAreas().commands.find(name);
        if (command == allAreas().commands.end())
            throw Refusal{"no area defines it"};
        // An unknown name leaves the arguments unread, which does not disturb the next call
        // because it gets its own stream.
        return pack(CommandResult{.value = command->second(m_agency, unpack<QJsonObject>(call))});
    } catch (const Refusal& refusal) {
        return pack(CommandResult{.error = refusal.message});
    }
}

} // namespace standin
