#include "core/request/Reply.h"

#include "core/request/JsonText.h"
#include "platform/Memory.h"

#include <algorithm>
#include <stdexcept>

namespace {

using json::Span;

/// The members of a reply, in the order that CheckedBody is given them.
enum Member { Code, Message, Value, Rows1, Rows2, Rows3 };
constexpr const char* MemberNames[] = {"OUT_CODE", "OUT_MSG", "OUT_VAL", Reply::RowListName, "OUT_ROW2", "OUT_ROW3"};

/// What a list's bytes that have been read may grow to before their pages are given back: a few calls a packet.
constexpr qsizetype ReleaseStep = 64 * 1024;

/// Builds the rows of a checked body straight from its bytes, one text and the ends of its fields each.
class RowReader {
public:
    /// When `releasesRead`, the body is read by no one after it, so the pages of a list that it has read are given
    /// back as it goes: a large packet is not held whole beside the rows built of it.
    RowReader(const json::CheckedBody& body, bool releasesRead)
        : m_bodyBegin(body.begin())
        , m_bodyEnd(body.end())
        , m_held(body.held())
        , m_releasesRead(releasesRead)
    {
    }

    /// Each row of the array at `list` in turn, to `take`. The check counted the list as `count`.
    template <class Take>
    void read(Span list, const json::ListCount& count, const Take& take)
    {
        if (!list.isArray())
            return;
        m_soundStrings = count.soundStrings;
        const char* at = json::skipSpace(list.begin + 1, m_bodyEnd);
        // The lists lie apart in the body, so the pages wholly behind a row of this one hold nothing of the others.
        // They go from the list's start each time, so that the page in which one step ended goes with the next.
        const char* releasedTo = list.begin;
        m_nextHeld = std::ranges::lower_bound(m_held, list.begin - m_bodyBegin, {}, &json::HeldString::at);
        while (*at != ']') {
            take(rowAt(at));
            at = json::skipSpace(at, m_bodyEnd);
            if (*at == ',')
                at = json::skipSpace(at + 1, m_bodyEnd);
            if (m_releasesRead && at - releasedTo >= ReleaseStep) {
                platform::releasePagesRead(list.begin, at - list.begin);
                releasedTo = at;
            }
        }
    }

private:
    /// The row of the value at `at`, which it moves past.
    Row rowAt(const char*& at)
    {
        if (*at == '"')
            return textRow(at);
        if (*at == '{')
            return keyedRow(at);
        if (*at == json::HeldMark)
            return heldRow(at);
        const char* end = json::skipValue(at, m_bodyEnd);
        // Any other value is a row of one field, empty unless it is a number.
        m_text.clear();
        json::appendTextOf({at, end}, m_bodyEnd, m_text);
        at = end;
        return Row::fromText(m_text.copy());
    }

    Row textRow(const char*& at)
    {
        m_text.clear();
        m_ends.clear();
        at = m_soundStrings ? json::appendSoundString(at, m_bodyEnd, m_text, true, &m_ends)
                            : json::appendString(at, m_bodyEnd, m_text, true, &m_ends);
        const auto length = static_cast<quint32>(m_text.size());
        if (m_ends.empty() || m_ends.back() + 1 != length)
            m_ends.push_back(length);
        return made(false);
    }

    /// The text row of a string that the body holds a mark for, as it would be read from the string.
    Row heldRow(const char*& at)
    {
        // The check found each mark where it was put, in order.
        if (m_nextHeld == m_held.end() || m_nextHeld->at != at - m_bodyBegin)
            throw std::runtime_error("A mark without its string");
        const QString& text = (m_nextHeld++)->text;
        ++at;
        QList<quint32> ends;
        const auto length = static_cast<quint32>(text.size());
        const char16_t* characters = QStringView(text).utf16();
        for (quint32 i = 0; i < length; ++i) {
            if (characters[i] == GS_SEP.unicode())
                ends.append(i);
        }
        if (ends.empty() || ends.back() + 1 != length)
            ends.append(length);
        return Row::fromTextAndEnds(text, std::move(ends), false);
    }

    /// A keyed row whose members come in the order of their fields, each named once, is written as it is read;
    /// any other is read as QJsonObject orders its members, the last of equal names taken.
    Row keyedRow(const char*& at)
    {
        const char* const start = at;
        m_text.clear();
        m_ends.clear();
        at = json::skipSpace(at + 1, m_bodyEnd);
        int next = 0;
        while (*at != '}') {
            bool plain = false;
            const int position = json::fieldPosition(at, m_bodyEnd, &plain);
            const char* value = json::skipSpace(json::skipValue(at, m_bodyEnd), m_bodyEnd) + 1;
            value = json::skipSpace(value, m_bodyEnd);
            const char* valueEnd = json::skipValue(value, m_bodyEnd);
            if (position >= 0) {
                if (!plain || position < next) {
                    at = start;
                    return orderedKeyedRow(at);
                }
                for (; next < position; ++next)
                    endField();
                json::appendTextOf({value, valueEnd}, m_bodyEnd, m_text);
                endField();
                ++next;
            }
            at = json::skipSpace(valueEnd, m_bodyEnd);
            if (*at == ',')
                at = json::skipSpace(at + 1, m_bodyEnd);
        }
        ++at;
        return made(true);
    }

    Row orderedKeyedRow(const char*& at)
    {
        struct Member {
            QString key;
            bool dropsMark = false;
            Span value;
            qsizetype order = 0;
        };
        std::vector<Member> members;
        at = json::skipSpace(at + 1, m_bodyEnd);
        while (*at != '}') {
            Member member{.order = std::ssize(members)};
            member.key = json::keyText(at, m_bodyEnd, &member.dropsMark);
            const char* value =
                json::skipSpace(json::skipSpace(json::skipValue(at, m_bodyEnd), m_bodyEnd) + 1, m_bodyEnd);
            member.value = {value, json::skipValue(value, m_bodyEnd)};
            members.push_back(std::move(member));
            at = json::skipSpace(members.back().value.end, m_bodyEnd);
            if (*at == ',')
                at = json::skipSpace(at + 1, m_bodyEnd);
        }
        ++at;
        // QJsonObject keeps its members sorted by name and, of equal names, the last.
        std::stable_sort(members.begin(), members.end(),
                         [](const Member& a, const Member& b) { return a.key < b.key; });
        QStringList fields;
        for (auto member = members.begin(); member != members.end(); ++member) {
            if (member + 1 != members.end() && member[1].key == member->key)
                continue;
            const QStringView key = QStringView(member->key).sliced(member->dropsMark ? 1 : 0);
            const int position = key.startsWith(u"C_") ? toInt(key.sliced(2), -1) : -1;
            if (position < 0 || position >= json::MaxKeyedFields)
                continue;
            if (position >= fields.size())
                fields.resize(position + 1);
            fields[position] = json::textOf(member->value, m_bodyEnd);
        }
        return Row::fromMembers(fields);
    }

    void endField()
    {
        m_ends.push_back(static_cast<quint32>(m_text.size()));
        m_text.append(GS_SEP.unicode());
    }

    Row made(bool keyed) const
    {
        return Row::fromTextAndEnds(m_text.copy(), QList<quint32>(m_ends.begin(), m_ends.end()), keyed);
    }

    const char* m_bodyBegin;
    const char* m_bodyEnd;
    const json::HeldStrings& m_held;
    json::HeldStrings::const_iterator m_nextHeld;
    bool m_releasesRead;
    /// Of the list being read.
    bool m_soundStrings = false;
    json::TextBuffer m_text;
    std::vector<quint32> m_ends;
};

} // namespace

Reply Reply::parse(QByteArray body, const std::function<void(const Reply&)>& beforeRows,
                   const std::function<void(qsizetype)>& hold, const RowSink& firstRows, const json::HeldStrings& held)
{
    const json::CheckedBody checked(body, MemberNames, held);
    const auto text = [&](int name) { return json::textOf(checked.member(name), checked.end()); };
    Reply reply{.received = true, .code = text(Code), .message = text(Message), .value = text(Value)};
    for (const int name : {Rows1, Rows2, Rows3}) {
        const json::ListCount count = checked.count(name);
        reply.rowsAhead += count.values * qsizetype(sizeof(Row)) + count.units * qsizetype(sizeof(QChar))
                           + count.ends * qsizetype(sizeof(quint32));
    }
    if (beforeRows)
        beforeRows(reply);

    // A body that no one else holds is read by no one after the rows.
    RowReader reader(checked, body.isDetached());
    const auto readInto = [&](int name, Rows& rows, const RowSink& sink) {
        // Only the slots that rows are built in are ever touched, however many the array names.
        if (!sink)
            rows.reserve(checked.count(name).values);
        reader.read(checked.member(name), checked.count(name), [&](Row&& row) {
            if (hold)
                hold(row.heldBytes());
            if (sink)
                sink(std::move(row));
            else
                rows.push_back(std::move(row));
        });
    };
    readInto(Rows1, reply.rows, firstRows);
    readInto(Rows2, reply.rows2, {});
    readInto(Rows3, reply.rows3, {});
    return reply;
}

qsizetype Reply::rowBytes() const
{
    qsizetype bytes = 0;
    for (const Rows* list : {&rows, &rows2, &rows3}) {
        for (const Row& row : *list)
            bytes += row.heldBytes();
    }
    return bytes;
}

qsizetype Reply::heldBytes() const
{
    return qsizetype(sizeof(Reply)) + rowBytes()
           + (code.size() + message.size() + value.size()) * qsizetype(sizeof(QChar));
}
