#include "callerid_messages_printing/messages/MessageRecord.h"

#include "core/request/RowLayout.h"

#include <array>
#include <stdexcept>

namespace messages {
namespace {

template <class Message, class Visitor>
void forEachField(Message& m, Visitor visit)
{
    [&](auto&... fields) {
        (visit(fields), ...);
    }(m.MSG_NO, m.PUT_DATE, m.CHNL_TYPE, m.VIEW_TYPE, m.MSG_TYPE_CD, m.MSG_TITLE, m.MSG_CONTENT, m.BTN_1_TYPE,
      m.BTN_1_TEXT, m.BTN_2_TYPE, m.BTN_2_TEXT, m.BTN_3_TYPE, m.BTN_3_TEXT, m.CON_TYPE, m.CON_SEQ_NO, m.ADD_VALUE_1,
      m.ADD_VALUE_2, m.ADD_VALUE_3, m.SND_GRP_TYPE, m.SND_GRP_CODE, m.SND_GRP_ID, m.SND_DEVICE_ID, m.SND_DEVICE_TYPE,
      m.MSG_SOUND, m.MOD_DATE, m.CONF_YN, m.RCV_GRP_TYPE, m.RCV_GRP_CODE, m.RCV_GRP_ID, m.RCV_DEVICE_ID,
      m.RCV_DEVICE_TYPE);
}

const std::array<const char*, MessageFieldCount> Captions{
    "주문순번",    "입력일시",      "채널",         "표시구분",         "메세지구분",  "제목",
    "내용",        "버튼1동작구분", "버튼1텍스트",  "버튼2동작구분",    "버튼2텍스트", "버튼3동작구분",
    "버튼3텍스트", "연결구분",      "연결일련번호", "추가전송값1",      "추가전송값2", "추가전송값3",
    "입력자구분",  "작성자코드",    "입력자ID",     "작성자디바이스ID", "입력자타입",  "메세지소리",
    "수정일시",    "확인여부",      "수신자구분",   "수신자코드",       "수신자ID",    "수신자디바이스ID",
    "수신자타입"};

} // namespace

const RowLayout& messageLayout()
{
    using enum MessageField;
    static const RowLayout layout =
        RowLayout(MessageFieldCount)
            .keyedBy(MsgNo, "Message")
            .with(FieldForm::FreeText,
                  {Title, Content, Button1Text, Button2Text, Button3Text, AddValue1, AddValue2, AddValue3})
            .with(FieldForm::Code, {MsgNo, LinkSequence, SenderCode, SenderId, ReceiverCode, ReceiverId})
            .with(FieldForm::CommonCode, {TypeCode})
            .with(FieldForm::Flag, {ChannelType, ViewType, Button1Type, Button2Type, Button3Type, LinkType, SenderType,
                                    SenderDeviceType, Confirmed, ReceiverType, ReceiverDeviceType})
            .with(FieldForm::DateTime, {PutDate, ModDate});
    return layout;
}

QString captionOf(MessageField field)
{
    return Captions.at(static_cast<std::size_t>(field));
}

QString fieldOf(const TMSG_LIST& message, MessageField field)
{
    QString value;
    int position = 0;
    forEachField(message, [&](const QString& member) {
        if (position++ == static_cast<int>(field))
            value = member;
    });
    return value;
}

void setField(TMSG_LIST& message, MessageField field, const QString& value)
{
    int position = 0;
    forEachField(message, [&]<class Member>(Member& member) {
        if (position++ == static_cast<int>(field))
            member = Member(value);
    });
}

TMSG_LIST messageFromFields(const QStringList& fields)
{
    if (fields.size() < MessageFieldCount)
        throw std::out_of_range("a message of " + std::to_string(fields.size()) + " fields");
    TMSG_LIST message;
    int position = 0;
    forEachField(message, [&]<class Member>(Member& member) { member = Member(fields[position++]); });
    return message;
}

QStringList fieldsOf(const TMSG_LIST& message)
{
    QStringList fields;
    forEachField(message, [&](const QString& member) { fields << member; });
    return fields;
}

QString senderWord(const QString& kind)
{
    static const QHash<QString, QString> words{{"1", "상담원"},   {"2", "종업원"}, {"3", "가맹점"}, {"5", "총판"},
                                               {"7", "제휴본사"}, {"9", "시스템"}, {"W", "배송원"}};
    return words.value(kind.trimmed());
}

QString timeOfStamp(const QString& stamp)
{
    const QString digits = stamp.trimmed();
    if (digits.size() < 14)
        return digits;
    return digits.mid(8, 2) + ":" + digits.mid(10, 2) + ":" + digits.mid(12, 2);
}

QString contentOnOneLine(const QString& content)
{
    return QString(content).replace(u'\n', u'|');
}

} // namespace messages
