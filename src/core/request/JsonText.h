#pragma once

// A reader of the dispatch server's JSON that builds no tree: one pass checks a body whole and finds its top-level
// members, and the values are then taken straight from its bytes. It reads every body as QJsonDocument does (what
// it refuses, its numbers, its escapes, a damaged character, the last of two equal keys), so that what a reply
// means does not depend on the reader.

#include <QByteArray>
#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace json {

/// The bytes of one value of a checked body, from its first byte to the one after its last; empty when absent.
struct Span {
    const char* begin = nullptr;
    const char* end = nullptr;

    bool isAbsent() const { return begin == nullptr; }
    bool isString() const { return begin && *begin == '"'; }
    bool isObject() const { return begin && *begin == '{'; }
    bool isArray() const { return begin && *begin == '['; }
    bool isNumber() const;
};

/// A list of values as the check counted it: so many values, which make rows of about so many characters and ends of
/// fields (see Row).
struct ListCount {
    qsizetype values = 0;
    qsizetype units = 0;
    qsizetype ends = 0;
};

/// No row of the server comes near this; it bounds what a damaged key can make us allocate.
constexpr int MaxKeyedFields = 1000;

/// A body checked whole. Throws std::runtime_error for one that is no JSON object.
class CheckedBody {
public:
    /// Finds the top-level members of these names; the last of equal names counts.
    CheckedBody(const QByteArray& body, std::span<const char* const> names);

    /// The value of the member of the `name`th name.
    Span member(int name) const { return m_members[name]; }
    /// For a member that is an array: its values, and what they will hold as rows.
    ListCount count(int name) const { return m_counts[name]; }

    const char* end() const { return m_end; }

private:
    const char* m_end = nullptr;
    std::vector<Span> m_members;
    std::vector<ListCount> m_counts;
};

/// Each value of the array at `list`, in order; nothing when it is no array.
void forEachValue(Span list, const char* bodyEnd, const std::function<void(Span)>& take);
/// The member of the object at `object` named `name`; the last of equal names counts. Absent when it is no object.
Span memberOf(Span object, QLatin1StringView name, const char* bodyEnd);
/// A value as QJsonValue::toVariant() prints it: a string with its escapes undone, a whole number as an integer,
/// true or false, anything else empty.
QString variantText(Span value, const char* bodyEnd);

/// Collects UTF-16 text, with room to write some characters past its end at once.
class TextBuffer {
public:
    /// What a fast copy may write past the characters that it is given room for.
    static constexpr qsizetype Slack = 32;

    /// Makes room for `more` characters after the present ones, and returns where they go.
    char16_t* room(qsizetype more);
    char16_t* data() { return reinterpret_cast<char16_t*>(m_store.data()); }
    qsizetype size() const { return m_size; }
    void resize(qsizetype size) { m_size = size; }
    void append(char16_t unit) { *room(1) = unit, ++m_size; }
    void append(QStringView text);
    void clear() { m_size = 0; }
    /// A copy of the text, of its own size.
    QString copy() const { return QString(m_store.constData(), m_size); }
    /// The text itself; the buffer is empty after it.
    QString take();

private:
    QString m_store;
    qsizetype m_size = 0;
};

/// Appends the text of the string at `at` (its opening quote), its escapes undone; with `serverEscapes`, the server's
/// own escapes too (see JsonUnescape). `separators`, when given, gets the position of each GS_SEP in the buffer.
/// Returns the byte after the closing quote.
const char* appendString(const char* at, const char* bodyEnd, TextBuffer& buffer, bool serverEscapes,
                         std::vector<quint32>* separators = nullptr);

/// A value as a text, as the client reads a member: a string with both kinds of escapes undone, a number printed
/// shortest, anything else empty.
QString textOf(Span value, const char* bodyEnd);
/// The same, appended.
void appendTextOf(Span value, const char* bodyEnd, TextBuffer& buffer);

/// A key as it is compared with others: escapes undone, nothing dropped.
QString keyText(const char* at, const char* bodyEnd, bool* dropsMark = nullptr);

/// The field that the key at `at` names in a keyed row: "C_" and its position; -1 for none. `plain`, when given, is
/// set to whether the key is written the one way that no other key can name the same field in.
int fieldPosition(const char* at, const char* bodyEnd, bool* plain = nullptr);

/// The byte after the value that starts at `at`.
const char* skipValue(const char* at, const char* bodyEnd);
/// The first byte at or after `at` that is no white space.
const char* skipSpace(const char* at, const char* end);

} // namespace json
