#include "core/request/JsonText.h"
#include "core/request/Reply.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QVariant>

#include <optional>
#include <random>
#include <stdexcept>

namespace {

// The reader that the client had, on QJsonDocument's tree: what the reply reader must read in every body.
namespace reference {

constexpr int MaxKeyedFields = 1000;

QString textOf(const QJsonValue& value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return JsonUnescape(value.toString());
}

Row keyedRow(const QJsonObject& object)
{
    QStringList fields;
    for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
        const QString key = member.key();
        const int position = key.startsWith(u"C_") ? toInt(QStringView(key).sliced(2), -1) : -1;
        if (position < 0 || position >= MaxKeyedFields)
            continue;
        if (position >= fields.size())
            fields.resize(position + 1);
        fields[position] = textOf(member.value());
    }
    return Row::fromMembers(fields);
}

Rows rowsOf(const QJsonValue& value)
{
    Rows rows;
    for (const QJsonValue row : value.toArray())
        rows.push_back(row.isObject() ? keyedRow(row.toObject()) : Row::fromText(textOf(row)));
    return rows;
}

Reply parse(const QByteArray& body)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::IllegalUTF8String)
        document = QJsonDocument::fromJson(QString::fromUtf8(body).toUtf8(), &error);
    if (!document.isObject())
        throw std::runtime_error("no JSON object");
    const QJsonObject object = document.object();
    Reply reply{.received = true,
                .code = textOf(object[u"OUT_CODE"]),
                .message = textOf(object[u"OUT_MSG"]),
                .value = textOf(object[u"OUT_VAL"])};
    reply.rows = rowsOf(object[u"OUT_ROW1"]);
    reply.rows2 = rowsOf(object[u"OUT_ROW2"]);
    reply.rows3 = rowsOf(object[u"OUT_ROW3"]);
    return reply;
}

} // namespace reference

std::optional<Reply> read(const QByteArray& body, Reply (*parse)(const QByteArray&))
{
    try {
        return parse(body);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::string shown(const QByteArray& body)
{
    std::string text;
    for (const char c : body.left(300)) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F)
            text += c;
        else
            text += QString::asprintf("\\x%02X", b).toStdString();
    }
    return text;
}

std::string rowsShown(const Rows& rows)
{
    std::string text;
    for (const Row& row : rows) {
        text += (row.isKeyed() ? "keyed[" : "text[") + row.text().toStdString() + "] ends";
        for (qsizetype i = 0; i < row.size(); ++i)
            text += " " + std::to_string(row.view(i).size());
        text += "; ";
    }
    return text;
}

bool sameRows(const Rows& a, const Rows& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Row& x, const Row& y) {
        return x == y && x.isKeyed() == y.isKeyed() && x.heldBytes() == y.heldBytes();
    });
}

/// Both readers refuse the body, or both read the same reply from it.
::testing::AssertionResult readsAsBefore(const QByteArray& body)
{
    const std::optional<Reply> expected = read(body, reference::parse);
    const std::optional<Reply> actual = read(body, [](const QByteArray& b) { return Reply::parse(b); });
    if (expected.has_value() != actual.has_value())
        return ::testing::AssertionFailure() << (expected ? "refused" : "read") << " what was "
                                             << (expected ? "read" : "refused") << ": " << shown(body);
    if (!expected)
        return ::testing::AssertionSuccess();
    const auto differs = [&](const char* what, const std::string& was, const std::string& is) {
        return ::testing::AssertionFailure() << what << " was [" << was << "], is [" << is << "]: " << shown(body);
    };
    if (expected->code != actual->code)
        return differs("code", expected->code.toStdString(), actual->code.toStdString());
    if (expected->message != actual->message)
        return differs("message", expected->message.toStdString(), actual->message.toStdString());
    if (expected->value != actual->value)
        return differs("value", expected->value.toStdString(), actual->value.toStdString());
    const std::pair<const Rows*, const Rows*> lists[] = {
        {&expected->rows, &actual->rows}, {&expected->rows2, &actual->rows2}, {&expected->rows3, &actual->rows3}};
    for (const auto& [was, is] : lists) {
        if (!sameRows(*was, *is))
            return differs("rows", rowsShown(*was), rowsShown(*is));
    }
    return ::testing::AssertionSuccess();
}

QByteArray deeply(int depth)
{
    return R"({"OUT_CODE":"1","OUT_ROW1":[)" + QByteArray(depth, '[') + QByteArray(depth, ']') + "]}";
}

} // namespace

namespace {

/// Bodies of every kind that the reader must read as the tree does, and bodies that are no JSON object.
std::vector<QByteArray> bodiesOfEveryKind()
{
    return {
        // Members in any order, the last of equal names taken, escaped names, a name that only looks alike.
        R"({"OUT_ROW1":["a│b│"],"OUT_VAL":"k","OUT_CODE":"1","OUT_MSG":"m"})",
        R"({"OUT_CODE":"1","OUT_CODE":"2","OUT_ROW1":["a"],"OUT_ROW1":["b","c"]})",
        R"({"OUT\u005fCODE":"7","OUT_CODE ":"8"})",
        "{\"\xEF\xBB\xBFOUT_CODE\":\"1\"}",
        R"({"OUT_CODE":1,"OUT_MSG":-0.0,"OUT_VAL":1e21,"OUT_ROW1":[1.5e3,-0,12345678901234567890,.5,1.,-.5]})",
        R"({"OUT_CODE":true,"OUT_MSG":null,"OUT_VAL":{"a":1},"OUT_ROW1":[null,true,false,[],{},[1,"x"],{"C_0":[1]}]})",
        R"({"OUT_ROW1":"not rows","OUT_ROW2":{"C_0":"x"},"OUT_ROW3":[]})",
        // Keyed rows: gaps, order, duplicates, names that read as the same field, names that are no field.
        R"({"OUT_ROW1":[{"C_2":"c","C_0":"a"},{"C_1":"x","C_1":"y"},{"C_1":"a","C_01":"b","C_+1":"c","C_ 1":"d"}]})",
        R"({"OUT_ROW1":[{"C_999":""},{"C_1000":"x","C_-1":"y","X_1":"z","C_":"w","c_1":"v"},{"C_0":1e2,"C_1":null}]})",
        "{\"OUT_ROW1\":[{\"\xEF\xBB\xBF"
        "C_0\":\"bom\",\"C_0\":\"plain\"},{\"C\\u005f3\":\"escaped\"}]}",
        R"({"OUT_ROW1":[{"C_0":"a&quot;b&#92;c","C_1":"x│y"}]})",
        // The server's escapes, JSON's escapes, and the two together.
        R"({"OUT_MSG":"&quot;&#92;&&quot;quot;&#92;#92;&amp;","OUT_ROW1":["\u0026quot;\u2502&#92\u003b│"]})",
        R"({"OUT_MSG":"\"\\\/\b\f\n\r\t\x\'\u00e9\u00E9\u0000"})",
        R"({"OUT_MSG":"\uD83D\uDE00 \uD83D \uDE00 \uDE00\uD83D","OUT_ROW1":["\uD800│\uDFFF"]})",
        "{\"OUT_MSG\":\"\\\xFF\",\"OUT_VAL\":\"\\\xC3\xA9\"}",
        "{\"OUT_MSG\":\"\\\xFF\",\"OUT_VAL\":\"\xFF\"}",
        // Damaged UTF-8 in values and names, byte-order marks, raw control characters.
        "{\"OUT_CODE\":\"1\",\"OUT_MSG\":\"a\xFF"
        "b\xC3\",\"OUT_ROW1\":[\"\xE2\x94\",\"\xED\xA0\x80\xC0\x80\xF4\x90\x80\x80\"]}",
        "{\"OUT_MSG\":\"\xF0\x9F\x98\x80\xEF\xBF\xBE\",\"OUT_ROW1\":[\"\xE2\x94x\",\"\x80\x80\"]}",
        "\xEF\xBB\xBF {\"OUT_MSG\":\"\xEF\xBB\xBFx\xEF\xBB\xBF\",\"OUT_VAL\":\"\xEF\xBB\xBF\\u0041\"}",
        "{\"OUT_ROW1\":[\"\xEF\xBB\xBF│a│\"]}",
        QByteArray("{\"OUT_MSG\":\"a\0b\x01\x1F\n\",\"OUT_ROW1\":[\"\t\"]}", 30),
        " \t\r\n{ \"OUT_CODE\" : \"1\" , \"OUT_ROW1\" : [ \"a\" , { \"C_0\" : \"b\" } ] } \n",
        // Bodies that are no JSON object.
        "",
        " ",
        "[]",
        "\"x\"",
        "1",
        "{",
        "{}}",
        "{}{}",
        "{}x",
        QByteArray("{}\0", 3),
        " \xEF\xBB\xBF{}",
        "\xEF\xBB\xBF\xEF\xBB\xBF{}",
        "{\"a\":1\x0B}",
        "{\"a\":1\xC2\xA0}",
        "{\"a\":1,}",
        "{,\"a\":1}",
        "{\"a\":[1,]}",
        "{\"a\":[,1]}",
        "{\"a\" 1}",
        "{a:1}",
        "{\"a\":tru}",
        "{\"a\":True}",
        "{\"a\":truex}",
        "{\"a\":1x}",
        "{\"a\":\"x",
        "{\"a\":",
        "{\"a\":\"\\",
        "{\"a\":\"\\u00\"}",
        "{\"a\":\"\\u12g4\"}",
        "{\"a\":1\xFF}",
        "{\"a\xFF\":1,}",
        "{\"a\":01}",
        "{\"a\":-}",
        "{\"a\":+1}",
        "{\"a\":1e}",
        "{\"a\":1e400}",
        "{\"a\":1e-400}",
        "{\"a\":2e-324}",
        "{\"a\":1.5.5}",
        "{\"a\":-.}",
        "{\"a\":.e5}",
        "{\"a\":0x10}",
        "{\"a\":[1:2]}",
        "{\"OUT_CODE\":\"1\",\"OUT_ROW1\":[\"a\"]} ]",
        // Nesting up to the parser's limit and past it.
        deeply(1022),
        deeply(1023),
        deeply(100'000),
    };
}

} // namespace

TEST(ReplyReader, ReadsWhatTheTreeReadInBodiesOfEveryKind)
{
    for (const QByteArray& body : bodiesOfEveryKind())
        EXPECT_TRUE(readsAsBefore(body));
}

namespace {

/// Bodies of the server's kind and worse: members in any order, rows of both forms, texts of every character that
/// the reader treats apart; a share of them damaged afterwards, by bytes changed, inserted, dropped or cut off.
class BodyMaker {
public:
    explicit BodyMaker(std::uint32_t seed)
        : m_random(seed)
    {
    }

    QByteArray body()
    {
        QByteArray body = pick(8) == 0 ? "\xEF\xBB\xBF" : "";
        body += space() + "{";
        const char* names[] = {"OUT_CODE", "OUT_MSG", "OUT_VAL", "OUT_ROW1", "OUT_ROW2", "OUT_ROW3", "OTHER"};
        const int members = 1 + pick(7);
        for (int i = 0; i < members; ++i) {
            const QByteArray name = names[pick(7)];
            body += (i ? "," : "") + space() + '"' + (pick(12) == 0 ? escapedName(name) : name) + '"' + space() + ':'
                    + space();
            body += name.startsWith("OUT_ROW") && pick(6) != 0 ? rows() : value(2);
            body += space();
        }
        body += "}" + space();
        if (pick(4) == 0)
            damage(body);
        return body;
    }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    QByteArray space()
    {
        static const char* const spaces[] = {"", "", "", " ", "\n", "\t ", "\r\n"};
        return spaces[pick(7)];
    }

    static QByteArray escapedName(const QByteArray& name)
    {
        QByteArray escaped = name;
        return escaped.replace("_", "\\u005f");
    }

    QByteArray text()
    {
        static const char* const pieces[] = {
            "a",
            "Z9",
            " ",
            "│",
            "\xE2\x94\x82",
            "홍길동",
            "é",
            "\xF0\x9F\x98\x80",
            "&quot;",
            "&#92;",
            "&",
            ";",
            "&quot",
            "\\\"",
            "\\\\",
            "\\/",
            "\\n",
            "\\t",
            "\\u2502",
            "\\u0026",
            "\\u003b",
            "\\uD83D",
            "\\uDE00",
            "\\x",
            "\x01",
            "\xEF\xBB\xBF",
            "\xEF\xBF\xBE",
            "0123456789abcdef",
            "\\u00e9",
            "\xC3",
            "\x80",
            "\xE2\x94",
            "\xED\xA0\x80",
            "\xFF",
            "\\\xFF",
        };
        QByteArray text;
        const int count = pick(3) == 0 ? pick(40) : pick(6);
        for (int i = 0; i < count; ++i)
            text += pieces[pick(pick(4) == 0 ? std::size(pieces) : 30)];
        return '"' + text + '"';
    }

    QByteArray number()
    {
        static const char* const numbers[] = {"0",     "-0",     "1",  "-12",  "3.25", "1e3", "1E-2",
                                              "-0.0",  "1e21",   ".5", "1.",   "-.5",  "0.1", "12345678901234567890",
                                              "1e400", "2e-324", "00", "1.5e", "+1",   "-"};
        // Some that the parser refuses, now and then.
        return numbers[pick(pick(10) == 0 ? std::size(numbers) : 13)];
    }

    QByteArray key()
    {
        static const char* const keys[] = {"C_0",
                                           "C_1",
                                           "C_2",
                                           "C_3",
                                           "C_10",
                                           "C_01",
                                           "C_ 1",
                                           "C_+1",
                                           "C_999",
                                           "C_1000",
                                           "C_",
                                           "X",
                                           "C_-1",
                                           "C\\u005f2",
                                           "\xEF\xBB\xBF"
                                           "C_1"};
        return '"' + QByteArray(keys[pick(std::size(keys))]) + '"';
    }

    QByteArray value(int depth)
    {
        switch (pick(depth > 4 ? 4 : 7)) {
        case 0:
        case 1:
            return text();
        case 2:
            return number();
        case 3: {
            static const char* const words[] = {"true", "false", "null"};
            return words[pick(3)];
        }
        case 4:
            return "[" + values(depth + 1) + "]";
        case 5:
            return keyed(depth + 1);
        default:
            return text();
        }
    }

    QByteArray values(int depth)
    {
        QByteArray list;
        const int count = pick(4);
        for (int i = 0; i < count; ++i)
            list += (i ? "," : "") + space() + value(depth) + space();
        return list;
    }

    QByteArray keyed(int depth)
    {
        QByteArray object = "{";
        const int count = pick(6);
        // Most keyed rows come in the order of their fields.
        const bool inOrder = pick(2) == 0;
        for (int i = 0; i < count; ++i) {
            const QByteArray name = inOrder ? "\"C_" + QByteArray::number(i) + '"' : key();
            object += (i ? "," : "") + space() + name + space() + ":" + space() + (pick(4) == 0 ? value(depth) : text())
                      + space();
        }
        return object + "}";
    }

    QByteArray rows()
    {
        QByteArray list = "[";
        const int count = pick(6);
        for (int i = 0; i < count; ++i)
            list += (i ? "," : "") + space() + (pick(3) == 0 ? keyed(3) : pick(5) == 0 ? value(3) : text()) + space();
        return list + "]";
    }

    void damage(QByteArray& body)
    {
        const int changes = 1 + pick(3);
        for (int i = 0; i < changes && !body.isEmpty(); ++i) {
            const auto at =
                static_cast<qsizetype>(std::uniform_int_distribution<qsizetype>(0, body.size() - 1)(m_random));
            static const char bytes[] = {'"', '\\', '{', '}', '[',    ']',    ',',
                                         ':', 'u',  '0', ' ', '\xFF', '\x80', '\xE2'};
            switch (pick(4)) {
            case 0:
                body[at] = bytes[pick(std::size(bytes))];
                break;
            case 1:
                body.insert(at, bytes[pick(std::size(bytes))]);
                break;
            case 2:
                body.remove(at, 1);
                break;
            default:
                body.truncate(at);
            }
        }
    }

    std::mt19937 m_random;
};

} // namespace

TEST(ReplyReader, ReadsWhatTheTreeReadInThousandsOfRandomBodies)
{
    constexpr std::uint32_t Seed = 36;
    constexpr int Bodies = 6000;
    BodyMaker maker(Seed);
    int failures = 0;
    for (int i = 0; i < Bodies && failures < 10; ++i) {
        const QByteArray body = maker.body();
        const ::testing::AssertionResult result = readsAsBefore(body);
        failures += !result;
        EXPECT_TRUE(result) << "body " << i << " of seed " << Seed;
    }
}

TEST(ReplyReader, ReadsAMemberAsTheTreeShowsItsValue)
{
    // The address service's answers are read for their named members as QJsonValue::toVariant prints them.
    const char* const values[] = {
        R"("x\u00e9\n")",
        R"("&quot;")",
        "12",
        "-0",
        "37.0",
        "1e3",
        "127.5",
        "1e21",
        "1.5e-7",
        "0.1",
        "12345678901234567890",
        "-9223372036854775808",
        "9223372036854775807",
        "true",
        "false",
        "null",
        "[1]",
        R"({"a":1})",
        "\"\xEF\xBB\xBFx\"",
    };
    const char* const names[] = {"a"};
    for (const char* value : values) {
        const QByteArray body = QByteArray(R"({"b":{"a":1,"a":)") + value + R"(},"a":)" + value + "}";
        const json::CheckedBody checked(body, names);
        const QJsonObject tree = QJsonDocument::fromJson(body).object();
        EXPECT_EQ(json::variantText(checked.member(0), checked.end()), tree[u"a"].toVariant().toString()) << value;
        const char* const outer[] = {"b"};
        const json::CheckedBody nested(body, outer);
        EXPECT_EQ(
            json::variantText(json::memberOf(nested.member(0), QLatin1StringView("a"), nested.end()), nested.end()),
            tree[u"b"].toObject()[u"a"].toVariant().toString())
            << value;
    }
}

TEST(ReplyReader, ShowsTheCodeBeforeAnyRowAndHandsTheFirstRowsOverAsTheyAreBuilt)
{
    // The rows come first in the body; the code is still shown first.
    const QByteArray body = R"({"OUT_ROW1":["a│","b│c"],"OUT_ROW2":["x"],"OUT_CODE":"1","OUT_VAL":"k"})";
    std::vector<std::string> events;
    const Reply reply = Reply::parse(
        body,
        [&](const Reply& ahead) { events.push_back("code " + ahead.code.toStdString() + ahead.value.toStdString()); },
        [&](qsizetype bytes) { events.push_back("hold " + std::to_string(bytes)); },
        [&](Row&& row) { events.push_back("row " + row.text().toStdString()); });

    const auto held = [](qsizetype characters, qsizetype ends) {
        return "hold " + std::to_string(sizeof(Row) + characters * 2 + ends * 4);
    };
    EXPECT_EQ(events, (std::vector<std::string>{"code 1k", held(2, 1), "row a│", held(3, 2), "row b│c", held(1, 1)}));
    EXPECT_TRUE(reply.rows.empty());
    ASSERT_EQ(reply.rows2.size(), 1u);
    EXPECT_EQ(reply.rows2[0].text(), "x");
    // Counted before any was built, the rows of all three lists.
    EXPECT_EQ(reply.rowsAhead, 3 * qsizetype(sizeof(Row)) + (2 + 3 + 1) * 2 + (1 + 2 + 1) * 4);

    // A body that is refused shows nothing, builds nothing and hands nothing over.
    events.clear();
    EXPECT_THROW(Reply::parse(
                     body + "x", [&](const Reply&) { events.push_back("code"); },
                     [&](qsizetype) { events.push_back("hold"); }, [&](Row&&) { events.push_back("row"); }),
                 std::runtime_error);
    EXPECT_TRUE(events.empty());
}

TEST(ReplyReader, CountsAheadAtLeastWhatRowsOfAnyCharactersHold)
{
    // Each case: one text row, or one keyed row, of these bytes; what its rows hold once built, in bytes.
    struct Case {
        const char* name;
        QByteArray body;
        qsizetype held;
    };
    const auto textRowOf = [](const QByteArray& text) { return R"({"OUT_ROW1":[")" + text + R"("]})"; };
    const auto keyedRowOf = [](const QByteArray& text) { return R"({"OUT_ROW1":[{"C_0":")" + text + R"("}]})"; };
    const Case cases[] = {
        {"lone continuation bytes, 1 MiB", textRowOf(QByteArray(1 << 20, '\x80')), 2097212},
        {"lone continuation bytes, 16 MiB", textRowOf(QByteArray(16 << 20, '\x80')), 33554492},
        {"characters of four bytes, 1 MiB", textRowOf(QByteArray("\xF0\x9F\x98\x80").repeated(1 << 18)), 1048636},
        {"lone continuation bytes in a keyed row", keyedRowOf(QByteArray(1 << 20, '\x80')), 2097214},
        {"characters of four bytes in a keyed row", keyedRowOf(QByteArray("\xF0\x9F\x98\x80").repeated(1 << 18)),
         1048638},
        // A lead without the rest of its character, and one that may not start any: a replacement each.
        {"cut and impossible leads", textRowOf(QByteArray("\xE2\x94\xC0\x80\xF5\xED\xA0\x80").repeated(1024)), 16444},
        // Separators written as escapes end fields as those written as they are do.
        {"escaped separators", textRowOf(QByteArray("a\\u2502").repeated(1024)), 8248},
        // Sound text past ASCII, read sixteen bytes at a time: each character is one unit, each separator an end.
        {"Hangul and separators", textRowOf(QByteArray("\xEA\xB0\x80\xE2\x94\x82").repeated(1024)), 8248},
        {"letters, Hangul and separators", textRowOf(QByteArray("ab\xEA\xB0\x80\xE2\x94\x82").repeated(1024)), 12344},
        // Empty fields and short codes: the bytes past ASCII of most blocks are whole separators and nothing else.
        {"letters and separators", textRowOf(QByteArray("ab\xE2\x94\x82").repeated(1024)), 10296},
        {"runs of separators", textRowOf(QByteArray("\xE2\x94\x82").repeated(4096)), 24632},
        {"separators and a character of two bytes",
         textRowOf(QByteArray("a\xE2\x94\x82\xE2\x94\x82\xC3\xA9").repeated(1024)), 16444},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Reply reply = Reply::parse(each.body);
        EXPECT_EQ(reply.rowBytes(), each.held);
        EXPECT_GE(reply.rowsAhead, each.held);
        // Close to it: no more than the ends of a field or two.
        EXPECT_LE(reply.rowsAhead, each.held + 8);
    }
}

TEST(ReplyReader, ReadsWhatTheTreeReadWhereverItsBlocksOfBytesCutACharacter)
{
    // Long strings are read sixteen bytes at a time: each of these falls at every place of a block, in a text row, in
    // a keyed row and in the message, with text of both kinds around it, and the body is cut at every byte near it.
    const char* const pieces[] = {
        "\xE2\x94\x82",
        "\xEA\xB0\x80",
        "\xC3\xA9",
        "\xE0\x9F\xBF",
        "\xF0\x9F\x98\x80",
        "\xE0\xA0\x80",
        "\xED\x9F\xBF",
        "\xED\xA0\x80",
        "\xEF\xBB\xBF",
        "\x80",
        "\xC0\x80",
        "\xE2\x94",
        "\xE2",
        "\xF4\x90\x80\x80",
        "\\\"",
        "\\\\",
        "\\u2502",
        ";",
        "&quot;",
        "\\\xE2\x94\x82",
        "\xE2\x94\x82\"",
        "\xE2\x94\x82;",
        "\x01",
    };
    const QByteArray around[] = {"0123456789abcdefghijklmnopqrstuv",
                                 "\xEC\x84\x9C\xEC\x9A\xB8\xE2\x94\x82"
                                 "12\xE2\x94\x82\xEB\xB0\xA9",
                                 "1\xE2\x94\x82\xE2\x94\x82"
                                 "0123\xE2\x94\x82"
                                 "ab\xE2\x94\x82\xE2\x94\x82\xE2\x94\x82"};
    int failures = 0;
    for (const char* piece : pieces) {
        for (const QByteArray& text : around) {
            for (int before = 0; before < 34 && failures < 10; ++before) {
                const QByteArray string = text.repeated(3).left(before) + piece + text.repeated(2);
                const QByteArray bodies[] = {
                    R"({"OUT_CODE":"1","OUT_ROW1":[")" + string + R"("]})",
                    R"({"OUT_ROW1":[{"C_0":")" + string + R"(","C_2":"x"}]})",
                    R"({"OUT_MSG":")" + string + R"("})",
                };
                for (const QByteArray& body : bodies) {
                    const ::testing::AssertionResult result = readsAsBefore(body);
                    failures += !result;
                    EXPECT_TRUE(result);
                    // Cut short anywhere from the piece on, the body is refused as the tree refuses it.
                    for (qsizetype cut = body.indexOf(piece); cut >= 0 && cut < body.size() && failures < 10;
                         cut += 7) {
                        const ::testing::AssertionResult cutResult = readsAsBefore(body.left(cut));
                        failures += !cutResult;
                        EXPECT_TRUE(cutResult);
                    }
                }
                if (const std::optional<Reply> reply =
                        read(bodies[0], [](const QByteArray& b) { return Reply::parse(b); })) {
                    // Never short; the server's escapes, undone, leave it a little over.
                    EXPECT_GE(reply->rowsAhead, reply->rowBytes()) << shown(bodies[0]);
                }
            }
        }
    }
}

TEST(ReplyReader, ReadsADamagedRowAsTheTreeReadsItWhereverItStandsAmongSoundRows)
{
    // Sound rows of a list are read by lanes alone once the check found them so: a damaged one among them is not.
    const QByteArray sound = QByteArray("\xEC\x84\x9C\xEC\x9A\xB8\xE2\x94\x82"
                                        "12\xE2\x94\x82\xEB\xB0\xA9")
                                 .repeated(3);
    const char* const damaged[] = {"\x80", "\xC0\x80", "\xE0\x9F\xBF", "\xF0\x9F\x98\x80", "\xED\xA0\x80", "\xE2\x94"};
    for (const char* piece : damaged) {
        for (int place = 0; place < 3; ++place) {
            QByteArrayList rows(3, sound);
            rows[place] = sound.left(9) + piece + sound;
            // A member after the rows, so that no row lies in the last bytes of the body, which are read one by one.
            const QByteArray body = R"({"OUT_ROW1":[")" + rows.join(R"(",")") + R"("],"OUT_MSG":"0123456789abcdef"})";
            EXPECT_TRUE(readsAsBefore(body));
        }
    }
    // The damaged row between two sound ones, each far enough from the end to be read by blocks.
    const Reply reply =
        Reply::parse("{\"OUT_ROW1\":[\"\xEA\xB0\x80\xE2\x94\x82\xEB\x82\x98\",\"\xEA\xB0\x80\x80\xEB\x82\x98\","
                     "\"\xEB\x82\x98\xE2\x94\x82\xEA\xB0\x80\"],\"OUT_MSG\":\"0123456789abcdef\"}");
    ASSERT_EQ(reply.rows.size(), 3U);
    EXPECT_EQ(reply.rows[0].text(), QString::fromUtf16(u"가\u2502나"));
    EXPECT_EQ(reply.rows[1].text(), QString::fromUtf16(u"가\uFFFD나"));
    EXPECT_EQ(reply.rows[2].text(), QString::fromUtf16(u"나\u2502가"));
}

namespace {

/// Which row strings the reader holds already.
enum class Holding { None, All, Some, Others };

bool holds(Holding holding, QStringView text)
{
    switch (holding) {
    case Holding::None:
        return false;
    case Holding::All:
        return true;
    default:
        return (qHash(text) % 2 == 0) == (holding == Holding::Some);
    }
}

/// A body taken in compacted, and the strings that it holds marks for.
struct Compacted {
    QByteArray body;
    json::HeldStrings held;
};

/// The body as it comes in pieces that end at `cuts`, taken in without the row strings that are held already, however
/// short.
Compacted compacted(const QByteArray& body, Holding holding, std::initializer_list<qsizetype> cuts)
{
    json::CompactedBody taken(
        body.size(), "OUT_ROW1", [&](QStringView text) { return holds(holding, text) ? text.toString() : QString(); },
        0);
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        taken.append(QByteArrayView(body).sliced(from, cut - from));
        from = cut;
    }
    taken.append(QByteArrayView(body).sliced(from));
    return {taken.takeBody(), taken.takeHeld()};
}

/// What a reading shows: the reply, what each row was told to hold, or why the body was refused.
struct Reading {
    std::optional<Reply> reply;
    std::vector<qsizetype> holds;
    std::string refusal;
};

Reading readWith(const QByteArray& body, const json::HeldStrings& held)
{
    Reading reading;
    try {
        reading.reply = Reply::parse(
            body, {}, [&](qsizetype bytes) { reading.holds.push_back(bytes); }, {}, held);
    } catch (const std::runtime_error& error) {
        reading.refusal = error.what();
    }
    return reading;
}

/// Read with marks, the body means what it means read whole: the same refusal, or the same reply, rows, counts ahead
/// and rows held.
::testing::AssertionResult readsAsWhole(const QByteArray& body, const Compacted& taken)
{
    const Reading whole = readWith(body, {});
    const Reading marked = readWith(taken.body, taken.held);
    const auto differs = [&](const std::string& what) {
        return ::testing::AssertionFailure() << what << " with " << taken.held.size() << " marks: " << shown(body)
                                             << " kept as " << shown(taken.body);
    };
    if (whole.refusal != marked.refusal)
        return differs("refused [" + whole.refusal + "], is [" + marked.refusal + "]");
    if (!whole.reply)
        return ::testing::AssertionSuccess();
    const Reply& was = *whole.reply;
    const Reply& is = *marked.reply;
    if (was.code != is.code || was.message != is.message || was.value != is.value || was.rowsAhead != is.rowsAhead)
        return differs("head or count ahead");
    if (!sameRows(was.rows, is.rows) || !sameRows(was.rows2, is.rows2) || !sameRows(was.rows3, is.rows3))
        return differs("rows were [" + rowsShown(was.rows) + "], are [" + rowsShown(is.rows) + "]");
    if (whole.holds != marked.holds)
        return differs("rows held");
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(CompactedBody, LeavesOutTheRowStringsThatAreHeldAndKeepsEverythingElse)
{
    const QByteArray body = R"({"OUT_CODE":"1","OUT_MSG":"a","OUT_ROW1":["a│b│", "c",{"C_0":"a"},["a"],"a\"b"],)"
                            R"("OUT_ROW2":["a"]})";
    const Compacted all = compacted(body, Holding::All, {});
    EXPECT_EQ(all.body, "{\"OUT_CODE\":\"1\",\"OUT_MSG\":\"a\",\"OUT_ROW1\":[\x01, \x01,{\"C_0\":\"a\"},[\"a\"],\x01],"
                        "\"OUT_ROW2\":[\"a\"]}");
    ASSERT_EQ(all.held.size(), 3U);
    EXPECT_EQ(all.held[0].text, "a│b│");
    EXPECT_EQ(all.held[2].text, "a\"b");
    EXPECT_EQ(all.held[2].at, all.body.lastIndexOf('\x01'));
    EXPECT_TRUE(readsAsWhole(body, all));
    EXPECT_EQ(compacted(body, Holding::None, {}).body, body);
}

TEST(CompactedBody, KeepsTheStringsThatWouldCostMoreLeftOutThanKept)
{
    // A server may send a day of rows shorter than what a string left out costs, all held.
    QByteArrayList rows(20'000, "\"1\"");
    const QByteArray longRow = "\"" + QByteArray(96, 'x') + "\"";
    rows << longRow;
    const QByteArray body = R"({"OUT_CODE":"1","OUT_ROW1":[)" + rows.join(',') + "]}";
    json::CompactedBody taken(body.size(), "OUT_ROW1", [](QStringView text) { return text.toString(); });
    taken.append(body);
    const QByteArray kept = taken.takeBody();
    const json::HeldStrings held = taken.takeHeld();

    ASSERT_EQ(held.size(), 1U);
    EXPECT_EQ(held[0].text, QString(96, u'x'));
    EXPECT_EQ(kept.size(), body.size() - longRow.size() + 1);
    EXPECT_TRUE(readsAsWhole(body, {kept, held}));
}

TEST(CompactedBody, ReadsAsTheWholeBodyWhereverItsPiecesEndAndWhicheverRowsAreHeld)
{
    const QByteArray cases[] = {
        R"({"OUT_CODE":"1","OUT_VAL":"k","OUT_ROW1":["1│a│","2│b│","3│c│"]})",
        // A raw control byte where a mark would stand, before, between and after strings that are left out, and in
        // other lists; inside a string it stays text.
        "{\"OUT_ROW1\":[\x01]}",
        "{\"OUT_ROW1\":[\"a\",\x01,\"b\"]}",
        "{\"OUT_ROW1\":[\"a\",\x01]}",
        "{\"OUT_ROW1\":[\x01,\"a\"]}",
        "{\"OUT_ROW1\":[\"a\"\x01]}",
        "{\"OUT_ROW1\":[\"a\"],\"OUT_ROW2\":[\x01]}",
        "{\"OUT_MSG\":\x01,\"OUT_ROW1\":[\"a\"]}",
        "{\"OUT_ROW1\":[\"a\x01\",\"\x01\"]}",
        "{\"OUT_ROW1\":[\"a\"]}\x01",
        "{\"OUT_ROW1\":[\"a\"]\x01}",
        // A second list of the same name, which is the one read; lists of other names and other depths.
        R"({"OUT_ROW1":["a","b"],"OUT_CODE":"1","OUT_ROW1":["c","a"]})",
        R"({"OUT_ROW1":["a","b"],"OUT_ROW1":"x"})",
        R"({"X":{"OUT_ROW1":["a"]},"Y":["OUT_ROW1",["a"]],"OUT_ROW1":[["a"],"a",{"OUT_ROW1":["a"]}]})",
        R"({"OUT\u005fROW1":["a"],"OUT_ROW1 ":["a"],"out_row1":["a"]})",
        R"({"OUT_ROW1":"a","OUT_ROW2":["a"]})",
        // Rows that are no strings.
        R"({"OUT_ROW1":[1,"a",null,true,{"C_0":"a","C_1":["b"]},[],"a",-0.5,"b"]})",
        // Escapes of both kinds, a separator written as an escape, byte-order marks, damaged characters.
        R"({"OUT_ROW1":["a\"b","\\","\u2502x\u2502","&quot;│&#92;","\/\b\f\n\r\t","\uD83D\uDE00"]})",
        "{\"OUT_ROW1\":[\"\xEF\xBB\xBF│a│\",\"\xEF\xBB\xBF\\u0041\"]}",
        "{\"OUT_ROW1\":[\"a\\\xC3\xA9\",\"b\"],\"OUT_MSG\":\"\xFF\"}",
        "{\"OUT_ROW1\":[\"a\xFF\",\"\\\xFF\"]}",
        "{\"OUT_ROW1\":[\"\xE2\x94\",\"\xED\xA0\x80\",\"홍길동│é│\xF0\x9F\x98\x80\"]}",
        "\xEF\xBB\xBF{\"OUT_ROW1\":[\"a\"]}",
        // Refused: escapes, cut strings, commas, brackets.
        R"({"OUT_ROW1":["a\u12g4","b"]})",
        R"({"OUT_ROW1":["a","b\u00"]})",
        R"({"OUT_ROW1":["a" "b"]})",
        R"({"OUT_ROW1":["a",,"b"]})",
        R"({"OUT_ROW1":["a","b",]})",
        R"({"OUT_ROW1"::["a"]})",
        R"({"OUT_ROW1" ["a"]})",
        R"({"OUT_ROW1":["a"})",
        R"({"OUT_ROW1":["a"]]})",
        R"(["OUT_ROW1",{"OUT_ROW1":["a"]}])",
        R"({"A":{"B":1],"OUT_ROW1":["a"]})",
        R"({"OUT_ROW1":["a","b)",
        R"({"OUT_ROW1":["a\)",
        R"({"OUT_ROW1":["a"]}{"OUT_ROW1":["a"]})",
    };
    int marks = 0;
    int failures = 0;
    for (const QByteArray& body : cases) {
        for (const Holding holding : {Holding::All, Holding::Some, Holding::Others}) {
            marks += static_cast<int>(compacted(body, holding, {}).held.size());
            // In two pieces cut at every byte, and in pieces of one byte each.
            for (qsizetype cut = 0; cut <= body.size() && failures < 10; ++cut) {
                const ::testing::AssertionResult result = readsAsWhole(body, compacted(body, holding, {cut}));
                failures += !result;
                EXPECT_TRUE(result) << "cut at " << cut;
            }
            json::CompactedBody bytes(
                body.size(), "OUT_ROW1",
                [&](QStringView text) { return holds(holding, text) ? text.toString() : QString(); }, 0);
            for (const char byte : body)
                bytes.append(QByteArrayView(&byte, 1));
            const Compacted each{bytes.takeBody(), bytes.takeHeld()};
            EXPECT_TRUE(readsAsWhole(body, each)) << "a byte at a time";
        }
    }
    // Most row strings were left out somewhere.
    EXPECT_GT(marks, 50);
}

TEST(CompactedBody, ReadsAsTheWholeBodyInEveryBodyOfTheReaderTests)
{
    // The bodies of every kind, in two pieces cut anywhere in the first few hundred bytes.
    int marks = 0;
    int failures = 0;
    for (const QByteArray& body : bodiesOfEveryKind()) {
        for (const Holding holding : {Holding::All, Holding::Some}) {
            marks += static_cast<int>(compacted(body, holding, {}).held.size());
            for (qsizetype cut = 0; cut <= std::min<qsizetype>(body.size(), 400) && failures < 10; ++cut) {
                const ::testing::AssertionResult result = readsAsWhole(body, compacted(body, holding, {cut}));
                failures += !result;
                EXPECT_TRUE(result) << "cut at " << cut;
            }
        }
    }
    EXPECT_GT(marks, 10);

    // Then thousands of random ones, each cut in three somewhere.
    constexpr std::uint32_t Seed = 36;
    BodyMaker maker(Seed);
    std::mt19937 random(Seed);
    marks = 0;
    for (int i = 0; i < 6000 && failures < 10; ++i) {
        const QByteArray body = maker.body();
        std::uniform_int_distribution<qsizetype> place(0, body.size());
        qsizetype first = place(random);
        qsizetype second = place(random);
        if (first > second)
            std::swap(first, second);
        for (const Holding holding : {Holding::None, Holding::All, Holding::Some}) {
            const Compacted taken = compacted(body, holding, {first, second});
            marks += static_cast<int>(taken.held.size());
            const ::testing::AssertionResult result = readsAsWhole(body, taken);
            failures += !result;
            EXPECT_TRUE(result) << "body " << i << " of seed " << Seed << " cut at " << first << " and " << second;
        }
    }
    EXPECT_GT(marks, 1000);
}
