#include "standin/agency/Agency.h"
#include "standin/agency/TextMarks.h"
#include "standin/frame/Area.h"

#include <QJsonArray>

// Messages to the client's user and the notices of the platform. A message is 31 fields; the poll's key is the
// serial of the last message the client has seen.

namespace standin {
namespace {

enum MessageField {
    MsgNo,
    PutDate,
    ViewType = 3,
    TypeCode,
    Title,
    Content,
    Button1Type,
    Button1Text,
    Button2Type,
    Button2Text,
    LinkType = 13,
    LinkSequence,
    AddValue1,
    SenderType = 18,
    SenderCode,
    ModDate = 24,
    Confirmed,
    MessageFields = 31
};

struct Mailbox {
    /// What the demo shows: a question about a pay transfer and two notices.
    void seed(Agency& agency)
    {
        if (std::exchange(seeded, true))
            return;
        const QString now = compactTime(agency.now());
        QStringList pay(MessageFields);
        pay[MsgNo] = "M" + agency.newNumber();
        pay[PutDate] = pay[ModDate] = now;
        pay[ViewType] = "2";
        pay[TypeCode] = "2003";
        pay[Title] = "페이 송금 요청";
        pay[Content] = "강남총판에서 50,000원 송금을 요청했습니다.\n동의하시겠습니까?";
        pay[Button1Type] = "Y";
        pay[Button1Text] = "동의";
        pay[Button2Type] = "N";
        pay[Button2Text] = "거절";
        pay[LinkType] = "0";
        pay[SenderType] = "5";
        pay[SenderCode] = "B000001";
        pay[Confirmed] = "N";
        post(pay);

        notices << QStringList{"플랫폼공지",
                               "설 연휴 배송 안내",
                               "연휴 기간에도 정상 배송합니다.",
                               "9",
                               "SYSTEM",
                               "시스템관리자",
                               now,
                               "1001",
                               "1"};
        pinned << QStringList{"배송그룹공지",
                              "우천 시 안전 운행",
                              "비 오는 날은 천천히 운행해 주세요.",
                              "2",
                              "B000001",
                              "강남총판",
                              now,
                              "2001",
                              "1"};
    }

    void post(QStringList message)
    {
        message.resize(MessageFields);
        waiting << std::pair{++lastSerial, message};
    }

    QList<std::pair<int, QStringList>> waiting;
    int lastSerial = 0;
    QList<QStringList> notices;
    QList<QStringList> pinned;
    bool seeded = false;
};

void seedForTheDemo(Agency& agency)
{
    agency.state<Mailbox>().seed(agency);
}

Rows rowsOf(const QList<QStringList>& lists)
{
    Rows rows;
    for (const QStringList& fields : lists) {
        Row row;
        for (const QString& field : fields)
            row << field;
        rows << row;
    }
    return rows;
}

Reply poll(Agency& agency, const Request& request)
{
    Mailbox& mailbox = agency.state<Mailbox>();
    const int seen = request.text(7).toInt();
    QList<QStringList> news;
    for (const auto& [serial, message] : mailbox.waiting) {
        if (serial > seen)
            news << message;
    }
    return {.value = QString::number(mailbox.lastSerial), .rows1 = rowsOf(news)};
}

/// The answer confirms the message: it comes back once more, confirmed.
Reply answer(Agency& agency, const Request& request)
{
    Mailbox& mailbox = agency.state<Mailbox>();
    for (const auto& [serial, message] : std::as_const(mailbox.waiting)) {
        if (message[MsgNo] == request.text(0)) {
            QStringList confirmed = message;
            confirmed[Confirmed] = "Y";
            confirmed[ModDate] = compactTime(agency.now().addSecs(1));
            mailbox.post(confirmed);
            return {};
        }
    }
    return {.code = "0", .message = "없는 메세지입니다."};
}

Reply send(Agency&, const Request& request)
{
    if (request.text(16).trimmed().isEmpty())
        return {.code = "0", .message = "받는 대상이 없습니다."};
    return {};
}

Reply loadNotices(Agency& agency, const Request&)
{
    const Mailbox& mailbox = agency.state<Mailbox>();
    return {.rows1 = rowsOf(mailbox.notices), .rows2 = rowsOf(mailbox.pinned)};
}

Reply noticeBySequence(Agency& agency, const Request& request)
{
    const Mailbox& mailbox = agency.state<Mailbox>();
    Reply reply;
    for (const QStringList& notice : mailbox.notices) {
        if (notice[7] == request.text(1))
            reply.rows1 << rowsOf({notice});
    }
    for (const QStringList& notice : mailbox.pinned) {
        if (notice[7] == request.text(1))
            reply.rows2 << rowsOf({notice});
    }
    return reply;
}

/// {"fields": [31 texts]}: a message that the next poll brings. Missing fields are empty; a missing number, dates
/// and "확인여부" are filled in. Gives the message number.
QJsonValue postMessage(Agency& agency, const QJsonObject& arguments)
{
    QStringList fields;
    for (const QJsonValue& value : arguments["fields"].toArray())
        fields << value.toString();
    fields.resize(MessageFields);
    if (fields[MsgNo].isEmpty())
        fields[MsgNo] = "M" + agency.newNumber();
    if (fields[ModDate].isEmpty())
        fields[PutDate] = fields[ModDate] = compactTime(agency.now());
    if (fields[Confirmed].isEmpty())
        fields[Confirmed] = "N";
    agency.state<Mailbox>().post(fields);
    return fields[MsgNo];
}

/// {"fields": [9 texts], "pinned": bool}: replaces the notices of that kind of list.
QJsonValue postNotice(Agency& agency, const QJsonObject& arguments)
{
    QStringList fields;
    for (const QJsonValue& value : arguments["fields"].toArray())
        fields << value.toString();
    fields.resize(9);
    Mailbox& mailbox = agency.state<Mailbox>();
    (arguments["pinned"].toBool() ? mailbox.pinned : mailbox.notices) << fields;
    return {};
}

QJsonValue clearNotices(Agency& agency, const QJsonObject&)
{
    agency.state<Mailbox>().notices.clear();
    agency.state<Mailbox>().pinned.clear();
    return {};
}

/// The titles and contents of the messages waiting, past the first.
void markMessages(Agency& agency)
{
    TextMarks& marks = agency.state<TextMarks>();
    QList<std::pair<int, QStringList>>& waiting = agency.state<Mailbox>().waiting;
    int eligible = 0;
    for (qsizetype index = 0; index < waiting.size(); ++index) {
        QStringList& message = waiting[index].second;
        for (const MessageField field : {Title, Content})
            marks.take(marks.kind, message[field], index == 0 ? -1 : eligible++, {message[MsgNo]});
    }
}

/// The titles and contents of both lists of notices, past the first of each.
void markNotices(Agency& agency)
{
    TextMarks& marks = agency.state<TextMarks>();
    Mailbox& mailbox = agency.state<Mailbox>();
    int eligible = 0;
    for (QList<QStringList>* notices : {&mailbox.notices, &mailbox.pinned}) {
        for (qsizetype index = 0; index < notices->size(); ++index) {
            QStringList& notice = (*notices)[index];
            for (const int field : {1, 2})
                marks.take(marks.kind, notice[field], index == 0 ? -1 : eligible++, {notice[7]});
        }
    }
}

const AreaRegistration registration({
    .requests = {{"MG00_01_V01", {fields(8), poll}},
                 {"MG00_02_V01", {fields(16), answer}},
                 {"MG00_03_V01", {fields(20), send}},
                 {"CS00_11_V01", {fields(6), loadNotices}},
                 {"CS00_13_V04", {fields(2), noticeBySequence}}},
    .commands = {{"postMessage", postMessage}, {"postNotice", postNotice}, {"clearNotices", clearNotices}},
    .marks = {{"messages", markMessages}, {"notices", markNotices}},
    .ticks = {seedForTheDemo},
});

} // namespace
} // namespace standin
