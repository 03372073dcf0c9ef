#include "callerid_messages_printing/callerid/SerialFrames.h"

#include "core/CidLib.h"

namespace callerid {
namespace {

constexpr char Stx = '\x02';
constexpr char Etx = '\x03';

bool endsBurmiFrame(QStringView hexByte)
{
    return hexByte == u"1F" || hexByte == u"5F" || hexByte == u"9F" || hexByte == u"DF";
}

} // namespace

void FrameAssembler::reset(DeviceModel model)
{
    m_model = model;
    GSRead.clear();
    GSRecv.clear();
}

QStringList FrameAssembler::feed(const QByteArray& block)
{
    QStringList frames;
    for (const char byte : block) {
        if (m_model == DeviceModel::Burmi) {
            const QString hex = ByteToHex2(static_cast<uchar>(byte)).toUpper();
            GSRead += hex;
            if (endsBurmiFrame(hex))
                frames << std::exchange(GSRead, {});
        } else if (m_model == DeviceModel::CallStar) {
            if (byte == Stx)
                GSRecv.clear();
            GSRecv += QChar::fromLatin1(byte);
            if (byte == Etx)
                frames << std::exchange(GSRecv, {});
        }
    }
    return frames;
}

} // namespace callerid
