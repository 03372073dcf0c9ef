#pragma once

#include "core/records/Message.h"

#include <QStringList>

class RowLayout;

namespace messages {

/// The positions of a message's fields in the server's rows and in the message store file.
enum class MessageField {
    MsgNo,
    PutDate,
    ChannelType,
    ViewType,
    TypeCode,
    Title,
    Content,
    Button1Type,
    Button1Text,
    Button2Type,
    Button2Text,
    Button3Type,
    Button3Text,
    LinkType,
    LinkSequence,
    AddValue1,
    AddValue2,
    AddValue3,
    SenderType,
    SenderCode,
    SenderId,
    SenderDevice,
    SenderDeviceType,
    Sound,
    ModDate,
    Confirmed,
    ReceiverType,
    ReceiverCode,
    ReceiverId,
    ReceiverDevice,
    ReceiverDeviceType,
};
inline constexpr int MessageFieldCount = 31;

/// The texts of a message in the server's rows, and the fixed forms around them.
const RowLayout& messageLayout();

/// The caption of the field in both message grids.
QString captionOf(MessageField field);

QString fieldOf(const TMSG_LIST& message, MessageField field);
/// Cuts a short field to its length.
void setField(TMSG_LIST& message, MessageField field, const QString& value);

/// Throws std::out_of_range for fewer than 31 fields.
TMSG_LIST messageFromFields(const QStringList& fields);
QStringList fieldsOf(const TMSG_LIST& message);

/// The word for a sender or receiver kind, as alerts and the message list show it.
QString senderWord(const QString& kind);

/// "hh:nn:ss" of a "yyyymmddhhnnss" stamp, as the grids show it.
QString timeOfStamp(const QString& stamp);

/// The content on one line, its line feeds as "|".
QString contentOnOneLine(const QString& content);

} // namespace messages
