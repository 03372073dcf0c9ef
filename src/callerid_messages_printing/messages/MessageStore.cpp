#include "callerid_messages_printing/messages/MessageStore.h"

#include "callerid_messages_printing/messages/MessageRecord.h"
#include "core/text/Strings.h"
#include "platform/Cp949.h"

namespace messages {
namespace {

constexpr QChar FieldEnd = u'\x03';
constexpr QChar LineFeedMark = u'\x02';

} // namespace

QByteArray storeText(const std::vector<TMSG_LIST>& messages)
{
    QString text;
    for (const TMSG_LIST& message : messages) {
        for (const QString& field : fieldsOf(message))
            text += QString(field).replace(u'\n', LineFeedMark) + FieldEnd;
        text += "\r\n";
    }
    return platform::toCp949(text);
}

std::vector<TMSG_LIST> readStore(const QByteArray& text)
{
    std::vector<TMSG_LIST> messages;
    for (QString line : platform::fromCp949(text).split("\r\n", Qt::SkipEmptyParts)) {
        QStringList fields = SplitRow(FieldEnd, line);
        for (QString& field : fields)
            field.replace(LineFeedMark, u'\n');
        messages.push_back(messageFromFields(fields));
    }
    return messages;
}

} // namespace messages
