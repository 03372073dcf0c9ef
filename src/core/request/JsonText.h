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
    /// Whether the check read every string of the list by blocks and found each character sound, of one to three bytes,
    /// so that the reader takes them as such and does not look at their bytes again.
    bool soundStrings = true;
};

/// No row of the server comes near this; it bounds what a damaged key can make us allocate.
constexpr int MaxKeyedFields = 1000;

/// The byte that stands in a compacted body for a row string that it does not hold (see CompactedBody). Anywhere
/// else, such a byte is refused as it always is.
constexpr char HeldMark = '\x01';

/// A string of a row list that a compacted body does not hold, because the reader holds its text already.
struct HeldString {
    /// Where its mark stands in the compacted body.
    qsizetype at = 0;
    /// The string as a text row reads it, shared with whoever held it.
    QString text;
    /// What the check counts of the string as a row.
    qsizetype units = 0;
    qsizetype ends = 0;
};
/// In the order of their marks.
using HeldStrings = std::vector<HeldString>;

/// A body checked whole. Throws std::runtime_error for one that is no JSON object.
class CheckedBody {
public:
    /// Finds the top-level members of these names; the last of equal names counts. A compacted body is read with the
    /// strings that it holds marks for.
    CheckedBody(const QByteArray& body, std::span<const char* const> names, const HeldStrings& held = {});

    /// The value of the member of the `name`th name.
    Span member(int name) const { return m_members[name]; }
    /// For a member that is an array: its values, and what they will hold as rows.
    ListCount count(int name) const { return m_counts[name]; }

    const char* end() const { return m_end; }
    const char* begin() const { return m_begin; }
    const HeldStrings& held() const { return *m_held; }

private:
    const char* m_begin = nullptr;
    const char* m_end = nullptr;
    const HeldStrings* m_held = nullptr;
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
/// The same for a string of a list whose count found its strings sound (ListCount::soundStrings).
const char* appendSoundString(const char* at, const char* bodyEnd, TextBuffer& buffer, bool serverEscapes,
                              std::vector<quint32>* separators);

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

/// A body taken in as its bytes come, leaving out each string of one top-level list of rows whose text the reader
/// holds already: a mark stands in its place, and the text goes beside the body. Putting each string back where its
/// mark stands gives the body as it came, and the check and the rows read it as they read that body. A string with
/// escapes that the check refuses or that escape bytes past ASCII, or one of damaged characters, is kept as it is.
class CompactedBody {
public:
    /// The text that the reader holds equal to a row's, or a null text when it holds none.
    using HeldText = std::function<QString(QStringView text)>;

    /// What a string left out costs in the list of held strings, and more: a shorter one is kept, so that what is
    /// kept of a body and the list beside it never hold more than the bytes that came, however the list grows.
    static constexpr qsizetype LeastLeftOut = 2 * qsizetype(sizeof(HeldString)) + 1;

    /// For a body of `size` bytes, whose list of rows is the member named `list`. Strings of fewer than `leastLeftOut`
    /// bytes, quotes included, are kept.
    CompactedBody(qsizetype size, QByteArrayView list, HeldText held, qsizetype leastLeftOut = LeastLeftOut);

    /// The next bytes of the body.
    void append(QByteArrayView bytes);

    /// What is kept of the body, and the strings that it holds marks for.
    QByteArray takeBody() { return std::move(m_body); }
    HeldStrings takeHeld() { return std::move(m_held); }

private:
    void scan(QByteArrayView bytes);
    /// Leaves out the row string from `start` to the end of the body when the reader holds its text.
    bool leaveOut(qsizetype start);

    QByteArray m_body;
    QByteArray m_list;
    HeldText m_heldText;
    qsizetype m_leastLeftOut;
    HeldStrings m_held;
    TextBuffer m_text;

    enum class Expect { Key, Colon, Value, Comma };
    int m_depth = 0;
    Expect m_expect = Expect::Key;
    bool m_keyIsList = false;
    bool m_inList = false;
    bool m_rowNext = false;
    bool m_inString = false;
    bool m_escapeLeft = false;
    bool m_stringIsKey = false;
    bool m_stringIsRow = false;
    bool m_stringHasEscapes = false;
    /// The object has ended: nothing after it is left out.
    bool m_over = false;
    qsizetype m_stringStart = 0;
};

} // namespace json
