#pragma once

#include <QByteArray>
#include <QFile>
#include <QSocketNotifier>

class QDataStream;

namespace standin {

class Agency;
class DispatchService;
class WebService;

/// Carries out a test's calls. It ends the program when standard input closes, so no stand-in outlives its test.
class ControlChannel {
public:
    ControlChannel(Agency& agency, DispatchService& dispatch, WebService& web);

private:
    void readCalls();
    QByteArray carryOut(QDataStream& call);
    QByteArray runCommand(QDataStream& call);

    Agency& m_agency;
    DispatchService& m_dispatch;
    WebService& m_web;
    QSocketNotifier m_input;
    QFile m_output;
    QByteArray m_received;
};

} // namespace standin
