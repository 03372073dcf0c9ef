#include "mainwindow/services/DeliveryAppReceiver.h"

#include "core/AesLib.h"
#include "core/Edition.h"
#include "core/Guard.h"
#include "core/Installation.h"

#include <QBuffer>

namespace shell {
namespace {

constexpr quint32 DeliveryAppTag = 0x8064;
constexpr int ModeByPassPhrase = 0;
constexpr qsizetype BufferSize = 256 * 1024;

} // namespace

void DeliveryAppReceiver::listen()
{
    connectGuarded(&m_receiver, &platform::LocalMessageReceiver::received, this, "DeliveryAppReceiver",
                   &DeliveryAppReceiver::receive);
    m_receiver.listen(GS_PROGRAM_ID);
}

void DeliveryAppReceiver::receive(quint32 tag, QByteArray block)
{
    if (tag != DeliveryAppTag)
        return;
    QBuffer source(&block);
    QBuffer content;
    source.open(QIODevice::ReadOnly);
    content.open(QIODevice::WriteOnly);
    TEncryption cipher(DEPLOYMENT.deliveryAppPassPhrase.toUtf8(), ModeByPassPhrase, BufferSize);
    if (cipher.DecryptStream(source, &content, source.size()))
        emit decrypted(content.data());
}

} // namespace shell
