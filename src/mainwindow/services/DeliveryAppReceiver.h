#pragma once

#include "platform/LocalMessages.h"

#include <QObject>

namespace shell {

/// Takes the encrypted blocks that a delivery-app link on this workstation sends to the program's id.
class DeliveryAppReceiver : public QObject {
    Q_OBJECT

public:
    /// Only one instance of the program can listen; in the others this does nothing.
    void listen();

signals:
    /// A block that was whole and encrypted with the installation's pass phrase. The program has no use for it.
    void decrypted(const QByteArray& content);

private:
    void receive(quint32 tag, QByteArray block);

    platform::LocalMessageReceiver m_receiver;
};

} // namespace shell
