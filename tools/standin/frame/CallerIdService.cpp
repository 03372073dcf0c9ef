#include "standin/frame/CallerIdService.h"

#include "standin/agency/Agency.h"

namespace standin {
namespace {

constexpr char Etx = '\x03';
constexpr char RecordSeparator = '\x01';
constexpr qsizetype FullFrame = 93;

std::optional<Answer> answerFrame(Agency& agency, QByteArray& received)
{
    const qsizetype end = received.indexOf(Etx);
    const bool fixedFrame = end < 0 && received.size() >= FullFrame;
    if (end < 0 && !fixedFrame)
        return std::nullopt;
    const QByteArray frame = received.left(fixedFrame ? FullFrame : end);
    received.remove(0, fixedFrame ? FullFrame : end + 1);

    Switchboard& switchboard = agency.state<Switchboard>();
    QByteArray reply;
    if (frame.startsWith("102")) {
        reply = switchboard.forcedReply.isEmpty() ? switchboard.ringing.join(QChar(RecordSeparator)).toLatin1()
                                                  : switchboard.forcedReply.toLatin1();
        switchboard.ringing.clear();
        if (reply.isEmpty())
            reply = " ";
    } else {
        reply = QByteArray("101 ").leftJustified(FullFrame, ' ');
    }
    if (!fixedFrame)
        reply += Etx;
    return Answer{.body = deviceOver(reply)};
}

} // namespace

CallerIdService::CallerIdService(Agency& agency)
    : listener([&agency](QByteArray& received) { return answerFrame(agency, received); })
{
    agency.state<Switchboard>().port = listener.port();
    agency.state<Switchboard>().listener = &listener;
}

} // namespace standin
