#include "FaultRun.h"

#include "core/Codes.h"
#include "core/records/User.h"
#include "core/uTcpClient.h"
#include "intake/goods/TileView.h"
#include "session/Settings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QtEndian>

#include <iostream>

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Eq;
using testing::Gt;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::SizeIs;

namespace {

/// The kinds of text that people type, which the stand-in can mark with the separator of the rows.
const QStringList TextKinds{
    "users",       "stores", "riders", "customers",          "memos",    "messages", "notices",     "goods", "options",
    "pay targets", "debts",  "staff",  "frequent addresses", "branches", "groups",   "head offices"};

/// What the board asks for on every poll.
const QStringList PollIds{"CSDVRY", "CS01_01_V05", "CS01_32_V01", "CS01_43_V01"};

/// What saving a new order with one line of goods and its add-on sends.
const QStringList SaveIds{"CS01_05_V06", "CS01_06_V04", "CS01_08_V02", "CS01_19_V01"};

/// What a reply to each poll may hold, as its request bounds it: each packet, all of them, and their rows in memory.
struct PollBounds {
    qsizetype packet;
    qsizetype whole;
    qsizetype held;
};
const QHash<QString, PollBounds> BoundsOf{{"CSDVRY", {4 << 20, 8 << 20, 32 << 20}},
                                          {"CS01_01_V05", {8 << 20, 96 << 20, 128 << 20}},
                                          {"CS01_32_V01", {8 << 20, 64 << 20, 64 << 20}},
                                          {"CS01_43_V01", {8 << 20, 64 << 20, 64 << 20}}};

/// A bound that a reply to the request passes: of its bytes on the wire, or of what it holds in memory; and the size
/// that its refusal names, where the reply fixes it.
struct PassedBound {
    QString id;
    bool held = false;
    qsizetype bound = 0;
    std::optional<qint64> refusedAt;
};

/// Fails unless the lines tell a reply to the request refused by the bound it passes, and by no other bound.
void expectRefusedBy(const PassedBound& passed, const QStringList& lines)
{
    const QRegularExpression refusal("^" + QRegularExpression::escape(passed.id)
                                     + R"( Reply Too Large (\d+) bytes( held)?$)");
    QList<std::pair<qint64, bool>> refusals;
    // What the log tells of the request, each line cut short: a row's text may run to megabytes.
    QStringList told;
    for (const QString& line : lines) {
        if (!line.startsWith(passed.id + " "))
            continue;
        told << line.left(160);
        if (const QRegularExpressionMatch match = refusal.match(line); match.hasMatch())
            refusals.append({match.captured(1).toLongLong(), !match.captured(2).isEmpty()});
    }
    const testing::Matcher<qint64> size =
        passed.refusedAt ? testing::Matcher<qint64>(Eq(*passed.refusedAt)) : Gt(qint64{passed.bound});
    EXPECT_THAT(refusals, AllOf(Not(IsEmpty()), Each(Pair(size, passed.held))))
        << passed.id.toStdString() << " past its bound of " << passed.bound << (passed.held ? " bytes held" : " bytes")
        << "; the log:\n"
        << told.join(u'\n').toStdString();
}

enum class Mishap {
    Cut,
    Restart,
    BrokenJson,
    ShortRows,
    WrongTypes,
    HugeLength,
    PastBound,
    PastWhole,
    PastHeld,
    Garbage,
    Stray,
    Ahead,
    Late,
    Trickle,
    Count
};

const QString WrongPinRefusal = "PIN번호가 일치하지 않습니다. (시연용 PIN번호: 1234)";
const QString NetFail = "인터넷 연결이 원활하지 정보 요청에 실패했습니다.";

/// The names of the goods line and of its add-on that fillOrder enters.
const QString GoodsLine = "후라이드 치킨(순살,매운맛)";
const QString AddOn = "치즈볼";

/// A whole last packet with the body, as a reply to another request, sent twice, would be.
QByteArray packetOf(const QByteArray& body)
{
    QByteArray packet(4, '\0');
    qToLittleEndian(quint32(body.size() + 5), packet.data());
    return packet + "10001" + body;
}

/// A whole reply packet that says "done" and answers no request: a reply sent twice, or one that came too late.
QByteArray strayPacket()
{
    return packetOf(R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":"","OUT_ROW1":[],"OUT_ROW2":[],"OUT_ROW3":[]})");
}

class ServerFaults : public FaultRun {
protected:
    /// In half the runs, or in every marked one, every third text of one kind that people type holds the separator of
    /// the rows.
    explicit ServerFaults(bool marked = false)
    {
        if (marked || pick(0, 1))
            markTexts();
        start();
        pass(3s);
    }

    /// HULPLOR_FAULT_TEXTS names the kind, for a run that repeats one; the seed chooses it otherwise.
    void markTexts()
    {
        markedKind = TextKinds[pick(0, int(TextKinds.size()) - 1)];
        if (const QString chosen = qEnvironmentVariable("HULPLOR_FAULT_TEXTS"); TextKinds.contains(chosen))
            markedKind = chosen;
        // The server keeps no messages or notices of its own until someone writes them.
        for (int serial = 1; markedKind == u"messages" && serial <= 4; ++serial) {
            QStringList fields(31);
            fields[3] = "2";
            fields[4] = "4001";
            fields[5] = "배차 안내 " + QString::number(serial);
            fields[6] = "곧 도착합니다 " + QString::number(serial);
            fields[18] = "5";
            fields[19] = "B000001";
            server.command("postMessage", {{"fields", QJsonArray::fromStringList(fields)}});
        }
        for (int serial = 1; markedKind == u"notices" && serial <= 4; ++serial) {
            const QString number = QString::number(serial);
            const bool pinned = serial > 2;
            server.command(
                "postNotice",
                {{"fields", QJsonArray::fromStringList({pinned ? "배송그룹공지" : "플랫폼공지", "점검 안내 " + number,
                                                        "새벽 점검 " + number, "2", "B000001", "강남총판",
                                                        "20260302100000", (pinned ? "200" : "100") + number, "1"})},
                 {"pinned", pinned}});
        }
        const int marked =
            server.command("markFreeTexts", {{"mark", "│"}, {"every", 3}, {"texts", markedKind}}).toInt();
        std::cout << marked << " of the " << markedKind.toStdString()
                  << " hold \"│\" (HULPLOR_FAULT_TEXTS=" << markedKind.toStdString() << " repeats the kind)."
                  << std::endl;
    }

    /// Every text that the program's windows hold, shown or not: their grids' cells, tiles, fields, labels and lists.
    static QStringList heldTexts()
    {
        QCoreApplication::processEvents();
        QStringList texts;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* grid = qobject_cast<GridView*>(widget)) {
                for (int record = 0; record < grid->recordCount(); ++record) {
                    for (int column = 0; column < grid->columnCount(); ++column)
                        texts << grid->displayText(record, column);
                }
            } else if (auto* tiles = qobject_cast<intake::TileView*>(widget)) {
                for (const intake::MenuTile& tile : tiles->tiles())
                    texts << tile.name;
            } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                for (int item = 0; item < combo->count(); ++item)
                    texts << combo->itemText(item);
            } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                texts << label->text();
            } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
                texts << field->text();
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                texts << button->text();
            } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
                texts << edit->toPlainText();
            } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
                texts << plain->toPlainText();
            }
        }
        texts.removeAll(QString());
        texts.removeDuplicates();
        return texts;
    }

    /// The kind of text marked in this run; empty when none is.
    QString markedKind;

    /// The bound that the last spoil made the next reply to a request pass, if it did.
    std::optional<PassedBound> pastItsBound;

    /// A number of an order that the board shows, or an invented one.
    QString someOrderNumber()
    {
        const QStringList numbers = GridDriver(*child(window(), "FRM_ORD"), "CTV_MAIN").texts("CTV_MAIN_ORD_NO");
        return numbers.isEmpty() || pick(0, 3) == 0 ? "2603020" + QString::number(pick(10000, 99999))
                                                    : numbers[pick(0, int(numbers.size()) - 1)];
    }

    QString garbageText(int length)
    {
        QString text;
        for (int index = 0; index < length; ++index)
            text += QChar(char16_t(pick(0, 3) == 0 ? pick(1, 0x7f) : pick(0xAC00, 0xD7A3)));
        return text;
    }

    /// The key of the last change that the client has of the orders or the riders, so that the damaged rows are
    /// followed by changes since then and not by a full load that would hide them.
    QString keyOf(const QString& id)
    {
        const QList<standin::Request> sent = server.requests(id);
        return id == "CS01_01_V05" || id == "CSDVRY" ? sent.value(sent.size() - 1).text(6) : QString();
    }

    /// Spoils the next answer to the request and says how.
    QString spoil(const QString& id)
    {
        const auto mishap = Mishap(pick(0, int(Mishap::Count) - 1));
        pastItsBound.reset();
        switch (mishap) {
        case Mishap::Cut: {
            const int at = pick(0, 400);
            server.fault(id, {.cutAfter = at});
            return "cut at " + QString::number(at);
        }
        case Mishap::Restart:
            if (pick(0, 1))
                server.faultHttp("/connectInfo.jsp", {.cutAfter = pick(0, 12)});
            server.stop();
            pass(std::chrono::seconds(pick(1, 4)));
            server.resume();
            return "restart";
        case Mishap::BrokenJson: {
            const QByteArray whole = R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":"","OUT_ROW1":["a│b│"],"OUT_ROW2":[]})";
            QByteArray body = whole.first(pick(0, int(whole.size()) - 1));
            if (pick(0, 1))
                body.insert(pick(0, int(body.size())), garbageText(pick(1, 5)).toUtf8());
            server.script(id, {.body = body});
            return "broken json " + QString::fromUtf8(body);
        }
        case Mishap::ShortRows: {
            QStringList row{someOrderNumber()};
            for (int field = pick(0, 12); field > 0; --field)
                row << garbageText(pick(0, 4));
            server.script(id, {.value = keyOf(id), .rows1 = {row}, .rows2 = {row}, .rows3 = {row}});
            return "short row " + row.join(u'/');
        }
        case Mishap::WrongTypes: {
            QStringList row{someOrderNumber()};
            const QStringList wrong{"abc", "-1", "99999999999999999999", "", "1.5e308", "2026-13-45", "가나다", "\\"};
            for (int field = 0; field < 120; ++field)
                row << wrong[pick(0, int(wrong.size()) - 1)];
            // The rows are whole, so the client takes them for the server's word; a full load follows and mends them.
            server.script(id, {.rows1 = {row}, .rows2 = {row}, .rows3 = {row}});
            return "wrong types " + row.mid(0, 12).join(u'/');
        }
        case Mishap::HugeLength: {
            const quint32 length = pick(0, 1) ? 0xFFFFFFF0U : quint32(pick(1 << 20, 200 << 20));
            QByteArray raw(4, '\0');
            qToLittleEndian(length, raw.data());
            server.script(id, {.raw = raw + "10001{\"OUT_CODE\":\"1\""});
            server.fault(id, {.cutAfter = 30});
            return "length " + QString::number(length);
        }
        case Mishap::PastBound: {
            // A whole first packet, then one that announces more than any packet may carry: 24 MiB.
            const quint32 length = quint32((24 << 20) - 4 + pick(1, 1 << 20));
            QByteArray raw(4, '\0');
            qToLittleEndian(length, raw.data());
            server.scriptPackets(id, {{.value = keyOf(id)}, {.raw = raw + "10001{\"OUT_CODE\":\"1\""}});
            pastItsBound = {.id = id, .bound = BoundsOf[id].packet};
            return "past the bound, " + QString::number(length);
        }
        case Mishap::PastWhole: {
            // Packets that each keep within their bound and have little to hold, until together they pass theirs.
            const PollBounds bounds = BoundsOf[id];
            const qsizetype size = bounds.packet - pick(64, 1 << 16);
            const QByteArray json = R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":")" + keyOf(id).toUtf8() + R"("})";
            const QByteArray body = json + QByteArray(size - 9 - json.size(), ' ');
            QList<ScriptedReply> packets(bounds.whole / size + 1, ScriptedReply{.body = body});
            server.scriptPackets(id, packets);
            // The last packet is refused as its header comes, with all of them counted.
            pastItsBound = {.id = id, .bound = bounds.whole, .refusedAt = packets.size() * size};
            return "past the whole bound in " + QString::number(packets.size()) + " packets of "
                   + QString::number(size);
        }
        case Mishap::PastHeld: {
            // Rows that keep within the bounds of the bytes and hold twice their bytes in memory, past the bound of
            // that. Where that bound lies beyond twice the whole one, the orders' load takes the place of the poll.
            const auto reachable = [](const PollBounds& bounds) {
                return bounds.held / 2 + 2 * bounds.packet < bounds.whole;
            };
            const QString held = reachable(BoundsOf[id]) ? id : PollIds[1];
            const PollBounds bounds = BoundsOf[held];
            const qsizetype length = bounds.packet * 9 / 10 - pick(0, 1 << 16);
            const QList<QStringList> rows{{someOrderNumber() + QString(length, u'x')}};
            QList<ScriptedReply> packets(bounds.held / (2 * length) + 2,
                                         ScriptedReply{.value = keyOf(held), .rows1 = rows});
            server.scriptPackets(held, packets);
            pastItsBound = {.id = held, .held = true, .bound = bounds.held};
            return held + " past the held bound in " + QString::number(packets.size()) + " packets of "
                   + QString::number(length);
        }
        case Mishap::Garbage: {
            QByteArray raw;
            for (int count = pick(1, 64); count > 0; --count)
                raw += char(pick(0, 255));
            server.script(id, {.raw = raw});
            server.fault(id, {.cutAfter = int(raw.size())});
            return "garbage of " + QString::number(raw.size());
        }
        case Mishap::Stray:
            server.fault(id, {.stray = strayPacket()});
            return "stray packet";
        case Mishap::Ahead:
            // A reply sent twice that arrives with the real one, right after the request was written.
            server.fault(id,
                         {.stray = pick(0, 1) ? std::optional(strayPacket()) : std::nullopt, .ahead = strayPacket()});
            return "duplicate ahead";
        case Mishap::Late: {
            // Late for the tests' time-out of three seconds, or just in time.
            const int delay = pick(2500, 4000);
            server.fault(id, {.delay = delay, .stray = pick(0, 1) ? std::optional(strayPacket()) : std::nullopt});
            return "late by " + QString::number(delay) + " ms";
        }
        case Mishap::Trickle: {
            const int bytes = pick(1, 8);
            server.fault(id, {.trickle = bytes});
            return "trickle of " + QString::number(bytes);
        }
        case Mishap::Count:
            break;
        }
        return {};
    }

    /// Opens an entry tab and fills a delivery with one line of goods and an add-on.
    void fillOrder()
    {
        boxes.answer("배달");
        click(window(), "cxButton1");
        EXPECT_THAT(boxes.take(), ElementsAre("접수창을 선택하세요."));
        GridDriver stores(entry(), "CTV_STNOLIST");
        stores.doubleClick(stores.rowOf(0, ST_LIST.find("S000004")->ST_NAME), 0);
        type(entry(), "CTE_CU_TEL", "01012345678");
        click(entry(), "CBT_ADDR");
        GridDriver(entry(), "CTV_ADDR_WORD").click(0, 0);
        child<QTabWidget>(entry(), "cxPageControl1")->setCurrentWidget(child(entry(), "menuSheet"));
        QCoreApplication::processEvents();
        const auto* view = entry().findChild<intake::TileView*>();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          rectOfPart(view->tileRect(0), intake::TilePart::Name).center());
        GridDriver(entry(), "CTV_OP1").click(1, 0);
        GridDriver(entry(), "CTV_OP2").click(2, 0);
        click(entry(), "cxButton21");
        GridDriver(entry(), "CTV_ADD_GOODS").click(0, "PLUS");
    }

    /// A refused payment and then an accepted one, each sent once and each told as the server answered it.
    void expectEachPaymentAnsweredOnItsOwn()
    {
        const qsizetype sentBefore = server.requests("CS01_21_V01").size();
        pay("1000", "0000");
        EXPECT_THAT(boxes.take(), ElementsAre(HasText(WrongPinRefusal)));
        pay("1000", "1234");
        EXPECT_THAT(boxes.take(), ElementsAre("송금했습니다."));
        EXPECT_THAT(server.requests("CS01_21_V01"), SizeIs(sentBefore + 2));
    }

    /// Makes the next answer to the request come after the tests' time-out of three seconds, late or trickled.
    void spoilInTime(const QString& id, bool trickled)
    {
        if (trickled) {
            // Forty thousand bytes at a byte a millisecond.
            server.script(id, {.message = QString(40000, u'x')});
            server.fault(id, {.trickle = 1});
        } else {
            server.fault(id, {.delay = 4000});
        }
    }

    /// The requests of the ids, each as its id and parameters.
    QStringList sent(const QStringList& ids)
    {
        QStringList requests;
        for (const standin::Request& request : server.requests())
            if (ids.contains(request.id))
                requests << request.id + " " + request.val;
        return requests;
    }
};

TEST_F(ServerFaults, PollsThatFailInEveryWayLeaveTheBoardAsAFreshLoadShowsIt)
{
    // The board's button offers the parcels' tabs, which are polled from then on.
    click(window(), "cxButton5");
    pass(3s);
    QStringList story;
    const int ordersBefore = int(boardRows().size());
    int added = 0;
    for (int round = 0; round < 30; ++round) {
        const QString id = PollIds[pick(0, int(PollIds.size()) - 1)];
        story << id + ": " + spoil(id);
        const std::optional<PassedBound> bounded = pastItsBound;
        const qsizetype askedBefore = bounded ? server.requests(bounded->id).size() : 0;
        const qsizetype loggedBefore = installation.log().size();
        // On a busy machine the time-outs of these runs, a tenth of the usual, could give up a reply past its bound
        // before the bound refuses it; the usual ones leave that to the bound alone.
        const QScopedValueRollback usualTimeOuts(GI_TIMEOUT_DIVISOR, bounded ? 1 : GI_TIMEOUT_DIVISOR);
        // Orders keep coming in while the polls fail.
        if (pick(0, 2) == 0) {
            server.command("addOrder", {{"store", "S000004"}});
            ++added;
        }
        SCOPED_TRACE(story.join(u'\n').toStdString());
        pass(std::chrono::seconds(pick(3, 7)));
        ASSERT_TRUE(program && program->window());
        // A reply past a bound is refused by that bound, for the request it answers, and by no other.
        if (bounded && server.requests(bounded->id).size() > askedBefore) {
            expectRefusedBy(*bounded, installation.log().mid(loggedBefore));
        }
    }
    server.clearScripts();
    pass(20s);
    SCOPED_TRACE(story.join(u'\n').toStdString());

    const QStringList survived = boardRows();
    EXPECT_EQ(survived.size(), ordersBefore + added);
    EXPECT_THAT(boxes.take(), IsEmpty());
    expectSameBoard(survived, freshBoard());
}

TEST_F(ServerFaults, NoReplyAnswersALaterRequest)
{
    struct Case {
        std::string name;
        std::function<void()> act;
    };
    const QList<Case> cases{
        {"a stray packet after a single reply",
         [&] {
             server.fault("CS01_21_V01", {.stray = strayPacket()});
             pay("1000", "0000");
             // Which of the two packets was the answer is beyond telling.
             EXPECT_THAT(boxes.take(), ElementsAre(NetFail));
         }},
        {"a stray packet after a paged reply",
         [&] {
             server.command("addOrder", {{"store", "S000004"}});
             server.fault("CS01_01_V05", {.stray = strayPacket()});
             pass(3s);
         }},
        {"a reply after its time-out",
         [&] {
             server.command("addOrder", {{"store", "S000004"}});
             // The tests' time-out of a poll is three seconds.
             server.fault("CS01_01_V05", {.delay = 3500, .stray = strayPacket()});
             pass(3s);
             EXPECT_THAT(installation.log(), Contains(HasText("CS01_01_V05 Send Except 2 ")));
             // Meanwhile the late reply has gone out.
             QTest::qWait(1000);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        openPayPage();
        test.act();
        expectEachPaymentAnsweredOnItsOwn();
        pass(3s);
        EXPECT_THAT(boxes.take(), IsEmpty());
        expectSameBoard(boardRows(), freshBoard());
    }
}

TEST_F(ServerFaults, WhatFollowsAFatalPacketAnswersNoPollMadeUnderItsBox)
{
    openPayPage();
    server.command("addOrder", {{"store", "S000004"}});
    server.script("CS01_21_V01", {.message = "중복 로그인", .kind = PacketKind::Fatal});
    server.fault("CS01_21_V01", {.stray = strayPacket() + strayPacket()});
    QStringList underTheBox;
    boxes.duringNext([&](QDialog&) {
        pass(3s);
        underTheBox = boardRows();
    });
    pay("1000", "1234");

    // The payment that drew the fatal packet got no reply of its own.
    EXPECT_THAT(boxes.take(), ElementsAre("중복 로그인\r\n프로그램을 종료합니다.",
                                          "인터넷 연결이 원활하지 정보 요청에 실패했습니다."));
    EXPECT_TRUE(stopped);
    EXPECT_THAT(server.requests("CS01_21_V01"), SizeIs(1));
    EXPECT_THAT(server.requestIds(), Contains("CS01_01_V05"));
    expectSameBoard(underTheBox, freshBoard());
}

TEST_F(ServerFaults, APollTrickledByteByByteIsGivenUpAtItsTimeOut)
{
    // Forty thousand bytes at a byte a millisecond would hold the window for forty seconds.
    server.script("CS01_01_V05", {.message = QString(40000, u'x'), .value = keyOf("CS01_01_V05")});
    server.fault("CS01_01_V05", {.trickle = 1});
    server.command("addOrder", {{"store", "S000004"}});
    QElapsedTimer held;
    held.start();
    pass(3s);

    // The tests' time-out of a poll is three seconds.
    EXPECT_LT(held.elapsed(), 15'000);
    EXPECT_THAT(installation.log(), Contains(HasText("CS01_01_V05 Send Except 2 ")));
    pass(6s);
    expectSameBoard(boardRows(), freshBoard());
}

TEST_F(ServerFaults, AStalledPollIsGivenUpAndTheNextOneLoadsTheBoard)
{
    const QStringList before = boardRows();
    const int at = pick(0, 200);
    SCOPED_TRACE("stalled after " + std::to_string(at));
    server.command("addOrder", {{"store", "S000004"}});
    server.fault("CS01_01_V05", {.stallAfter = at});
    pass(3s);
    server.clearScripts();
    pass(6s);
    EXPECT_EQ(boardRows().size(), before.size() + 1);
    expectSameBoard(boardRows(), freshBoard());
}

TEST_F(ServerFaults, ASaveCutAnywhereIsSentOnceAndNeverShownAsDone)
{
    const QString id = SaveIds[pick(0, int(SaveIds.size()) - 1)];
    // Every answer is longer: an empty one has 91 bytes.
    const int at = pick(0, 90);
    SCOPED_TRACE((id + " cut at " + QString::number(at)).toStdString());
    fillOrder();
    server.clearRequests();
    server.fault(id, {.cutAfter = at});
    click(entry(), "CBT_ACCEPT");
    pass(6s);

    const QStringList saves = sent(SaveIds);
    EXPECT_EQ(saves.size(), QSet<QString>(saves.begin(), saves.end()).size()) << saves.join(u'\n').toStdString();
    EXPECT_THAT(server.requests(id), SizeIs(1));
    const QStringList shown = boxes.take();
    if (id == SaveIds[0]) {
        // Without the server's answer the order counts as not taken, and the tab stays for another try.
        EXPECT_THAT(shown, Not(IsEmpty()));
        EXPECT_THAT(server.requests("CS01_06_V04"), IsEmpty());
    }
    expectSameBoard(boardRows(), freshBoard());
}

TEST_F(ServerFaults, APaymentCutAnywhereIsSentOnceAndNeverShownAsDone)
{
    const int at = pick(0, 90);
    SCOPED_TRACE("cut at " + std::to_string(at));
    openPayPage();
    server.fault("CS01_21_V01", {.cutAfter = at});
    pay("1000", "1234");
    pass(3s);
    EXPECT_THAT(server.requests("CS01_21_V01"), SizeIs(1));
    EXPECT_THAT(boxes.take(), AllOf(Not(IsEmpty()), Not(Contains("송금했습니다."))));

    pay("1000", "1234");
    EXPECT_THAT(server.requests("CS01_21_V01"), SizeIs(2));
    EXPECT_THAT(boxes.take(), ElementsAre("송금했습니다."));
}

TEST_F(ServerFaults, ALateOrTrickledPaymentCountsAsNoReply)
{
    for (const bool trickled : {false, true}) {
        SCOPED_TRACE(trickled ? "trickled" : "late");
        openPayPage();
        const qsizetype sentBefore = server.requests("CS01_21_V01").size();
        spoilInTime("CS01_21_V01", trickled);
        pay("1000", "1234");
        EXPECT_THAT(server.requests("CS01_21_V01"), SizeIs(sentBefore + 1));
        EXPECT_THAT(boxes.take(), AllOf(Contains("인터넷 연결이 원활하지 정보 요청에 실패했습니다."),
                                        Not(Contains("송금했습니다."))));
        // Meanwhile the late answer has gone out, and it answers nothing that follows.
        QTest::qWait(1500);
        pass(3s);
        EXPECT_THAT(boxes.take(), IsEmpty());
        expectEachPaymentAnsweredOnItsOwn();
    }
}

TEST_F(ServerFaults, ALateOrTrickledSaveCountsAsNoReply)
{
    for (const bool trickled : {false, true}) {
        SCOPED_TRACE(trickled ? "trickled" : "late");
        fillOrder();
        server.clearRequests();
        spoilInTime(SaveIds[0], trickled);
        click(entry(), "CBT_ACCEPT");
        pass(3s);

        // Without the server's answer the order counts as not taken, and its lines are not sent.
        EXPECT_THAT(server.requests(SaveIds[0]), SizeIs(1));
        EXPECT_THAT(server.requests(SaveIds[1]), IsEmpty());
        EXPECT_THAT(boxes.take(), Contains("인터넷 연결이 원활하지 정보 요청에 실패했습니다."));
        QTest::qWait(1500);
        pass(3s);
        EXPECT_THAT(server.requests(SaveIds[0]), SizeIs(1));
        EXPECT_THAT(boxes.take(), IsEmpty());
        expectSameBoard(boardRows(), freshBoard());
    }
}

TEST_F(ServerFaults, APaymentInDoubtIsToldAsUnansweredAndSentOnce)
{
    const QByteArray taken = R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":""})";
    const QByteArray refused = R"({"OUT_CODE":"2","OUT_MSG":")" + WrongPinRefusal.toUtf8() + R"("})";
    struct Case {
        std::string name;
        QString pin;
        QByteArray duplicate;
    };
    for (const Case& test : {Case{"refused for its PIN, with a success ahead", "0000", taken},
                             Case{"taken, with a refusal ahead", "1234", refused}}) {
        SCOPED_TRACE(test.name);
        openPayPage();
        const qsizetype sentBefore = server.requests("CS01_21_V01").size();
        server.fault("CS01_21_V01", {.ahead = packetOf(test.duplicate)});
        pay("1000", test.pin);

        EXPECT_THAT(boxes.take(), ElementsAre(NetFail));
        EXPECT_THAT(server.requests("CS01_21_V01"), SizeIs(sentBefore + 1));
        pass(3s);
        EXPECT_THAT(boxes.take(), IsEmpty());
        expectEachPaymentAnsweredOnItsOwn();
    }
}

TEST_F(ServerFaults, ASaveInDoubtSendsNoLinesAndNoClosingRequest)
{
    fillOrder();
    server.clearRequests();
    // The answer to an earlier save, sent twice, with that order's number.
    server.fault(SaveIds[0], {.ahead = packetOf(
                                  R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":"","OUT_ROW1":[{"C_0":"2603020001"}]})")});
    click(entry(), "CBT_ACCEPT");
    pass(3s);

    EXPECT_THAT(server.requests(SaveIds[0]), SizeIs(1));
    for (const QString& id : SaveIds.mid(1))
        EXPECT_THAT(server.requests(id), IsEmpty()) << id.toStdString();
    EXPECT_THAT(boxes.take(), ElementsAre(NetFail));
    expectSameBoard(boardRows(), freshBoard());
}

TEST_F(ServerFaults, AGoodsLineWithoutAnAnswerIsToldAsUnansweredAndSentOnce)
{
    // The answer to the line of an earlier order, sent twice, with that line's key.
    const QByteArray earlierLine = R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":"7"})";
    // The server may well have the line, so it is not called unsaved; its add-on went nowhere without its key.
    const QStringList lineInDoubt{NetFail + "\r\n" + GoodsLine,
                                  "주문은 저장되었으나 다음 상품은 저장되지 않았습니다.\r\n" + AddOn};
    struct Case {
        std::string name;
        QString id;
        standin::Fault fault;
        QStringList shown;
        qsizetype addOnsSent;
    };
    for (const Case& test : {
             Case{"line withheld", SaveIds[1], {.cutAfter = 0}, lineInDoubt, 0},
             Case{"line stalled", SaveIds[1], {.stallAfter = 0}, lineInDoubt, 0},
             Case{"line with a duplicate ahead", SaveIds[1], {.ahead = packetOf(earlierLine)}, lineInDoubt, 0},
             Case{"line with a duplicate after", SaveIds[1], {.stray = strayPacket()}, lineInDoubt, 0},
             Case{"add-on withheld", SaveIds[2], {.cutAfter = 0}, {NetFail + "\r\n" + AddOn}, 1},
             Case{"add-on with a duplicate ahead",
                  SaveIds[2],
                  {.ahead = packetOf(earlierLine)},
                  {NetFail + "\r\n" + AddOn},
                  1},
         }) {
        SCOPED_TRACE(test.name);
        fillOrder();
        server.clearRequests();
        server.fault(test.id, test.fault);
        click(entry(), "CBT_ACCEPT");
        pass(3s);

        EXPECT_THAT(boxes.take(), ElementsAreArray(test.shown));
        EXPECT_THAT(server.requests(SaveIds[0]), SizeIs(1));
        EXPECT_THAT(server.requests(SaveIds[1]), SizeIs(1));
        EXPECT_THAT(server.requests(SaveIds[2]), SizeIs(test.addOnsSent));
        EXPECT_THAT(server.requests(SaveIds[3]), SizeIs(1));
        pass(3s);
        EXPECT_THAT(boxes.take(), IsEmpty());
        EXPECT_THAT(server.requests(test.id), SizeIs(1));
    }
}

TEST_F(ServerFaults, AStrayLastPacketBetweenThePagesLeavesEveryPagedLoadIncompleteAndItsSyncKeyWhereItWas)
{
    struct Load {
        std::string name;
        QString id;
        int keyAt;
        QString flag; ///< The orders and the cash share their request; a flag tells them apart.
    };
    const Load orders{"orders", "CS01_01_V05", 6, "N"};
    const auto keysOf = [&](const Load& load) {
        QStringList keys;
        for (const standin::Request& request : server.requests(load.id))
            if (load.flag.isEmpty() || request.text(10) == load.flag)
                keys << request.text(load.keyAt);
        return keys;
    };
    const QList<ScriptedReply> inDoubt{{.value = "after the pages"},
                                       {.value = "after the pages", .kind = PacketKind::Last},
                                       {.value = "after the pages"}};

    pass(3s);
    const QList<Load> polled{{"cash", "CS01_01_V05", 6, "C"}, {"riders", "CSDVRY", 6, {}}};
    std::map<std::string, QStringList> before;
    for (const Load& load : polled) {
        before[load.name] = keysOf(load);
        ASSERT_THAT(before[load.name], Not(IsEmpty())) << load.name;
    }
    server.scriptPackets("CSDVRY", inDoubt);
    // The orders, asked for first, are told that nothing changed; then the cash is in doubt.
    server.script("CS01_01_V05", {.value = keysOf(orders).last()});
    server.scriptPackets("CS01_01_V05", inDoubt);
    // A load with no reply counts as a lost connection, which is tried again some seconds later.
    pass(20s);
    for (const Load& load : polled) {
        SCOPED_TRACE(load.name);
        const QStringList after = keysOf(load).mid(before[load.name].size());
        ASSERT_THAT(after, SizeIs(testing::Ge(2)));
        // The load after the one in doubt starts from the same key.
        EXPECT_EQ(after[0], before[load.name].last());
        EXPECT_EQ(after[1], before[load.name].last());
    }
    EXPECT_THAT(installation.log(), Contains(HasText("CSDVRY Reply In Doubt ")));

    // From a start, a full load of the day in doubt is followed by a full load.
    finish();
    server.clearRequests();
    server.scriptPackets("CS01_01_V05", inDoubt);
    start();
    pass(20s);
    const QStringList fullLoads = keysOf(orders);
    ASSERT_THAT(fullLoads, SizeIs(testing::Ge(2)));
    EXPECT_EQ(fullLoads[0], "");
    EXPECT_EQ(fullLoads[1], "");
    EXPECT_THAT(boxes.take(), IsEmpty());
    expectSameBoard(boardRows(), freshBoard());
}

TEST_F(ServerFaults, AStrayLastPacketBetweenThePagesOfALoadLeavesItsSyncKey)
{
    const auto orderKeys = [&] {
        QStringList keys;
        for (const standin::Request& request : server.requests("CS01_01_V05"))
            if (request.text(10) == "N")
                keys << request.text(6);
        return keys;
    };
    // The first load started from no key; the load after it, from the key of the first.
    pass(3s);
    const QStringList before = orderKeys();
    ASSERT_THAT(before, SizeIs(testing::Ge(2)));
    server.command("addOrder", {{"store", "S000004"}});
    server.scriptPackets("CS01_01_V05", {{.value = "after the pages"},
                                         {.value = "after the pages", .kind = PacketKind::Last},
                                         {.value = "after the pages"}});
    pass(6s);

    const QStringList after = orderKeys().mid(before.size());
    ASSERT_THAT(after, SizeIs(testing::Ge(2)));
    // The load in doubt and the one after it start from the same key.
    EXPECT_EQ(after[0], before.last());
    EXPECT_EQ(after[1], before.last());
    EXPECT_THAT(installation.log(), Contains(HasText("CS01_01_V05 Reply In Doubt ")));
    EXPECT_THAT(boxes.take(), IsEmpty());
    expectSameBoard(boardRows(), freshBoard());
}

/// Runs in which one kind of the texts that people type always holds the separator of the rows.
class MarkedTexts : public ServerFaults {
protected:
    MarkedTexts()
        : ServerFaults(true)
    {
    }

    /// Opens the lists of the program that the kinds of text reach, and gives every text that its windows held
    /// meanwhile.
    QStringList openEveryList(const QStringList& customerPhones)
    {
        QStringList held = heldTexts();
        const auto look = [&] { held << heldTexts(); };
        openPayPage();
        look();

        // A delivery of the store that the fault runs order from: its customer, frequent addresses, goods and options.
        boxes.answer("배달");
        click(window(), "cxButton1");
        boxes.take();
        GridDriver stores(entry(), "CTV_STNOLIST");
        stores.doubleClick(stores.rowOf(0, ST_LIST.find("S000004")->ST_NAME), 0);
        for (const QString& phone : customerPhones) {
            type(entry(), "CTE_CU_TEL", phone);
            click(entry(), "CBT_CU_TEL");
            look();
        }
        boxes.take();
        click(entry(), "CBT_ADDR");
        look();
        child<QTabWidget>(entry(), "cxPageControl1")->setCurrentWidget(child(entry(), "menuSheet"));
        QCoreApplication::processEvents();
        auto* view = entry().findChild<intake::TileView*>();
        for (int tile = 0; tile < int(view->tiles().size()); ++tile) {
            const QRect name = rectOfPart(view->tileRect(tile), intake::TilePart::Name);
            if (!view->tiles()[size_t(tile)].hasChoices || !view->viewport()->rect().contains(name))
                continue;
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, name.center());
            look();
        }

        // A quick delivery of the call van's line: its customer and its frequent addresses. A marked store may be
        // left out of the program's stores.
        if (const auto* callVan = ST_LIST.find("S000011")) {
            boxes.answer("퀵/화물/콜밴");
            click(window(), "cxButton1");
            boxes.take();
            QWidget& quick = shownEntry("FRM_ACCEPT_QUICK");
            GridDriver quickStores(quick, "CTV_STNOLIST");
            quickStores.doubleClick(quickStores.rowOf(0, callVan->ST_NAME), 0);
            for (const QString& phone : customerPhones) {
                type(quick, "CTE_CU_TEL", phone);
                click(quick, "CBT_CU_TEL");
                look();
            }
            boxes.take();
            click(quick, "CBT_ADDR");
            look();
        }

        const auto search = [&](const QString& pageButton, const QString& sheet, const QString& searchButton) {
            click(window(), pageButton);
            QWidget& page = *window().pages().currentWidget();
            QWidget* shown = sheet.isEmpty() ? &page : child(page, sheet);
            for (QWidget* up = shown->parentWidget(); up; up = up->parentWidget()) {
                if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
                    tabs->setCurrentWidget(shown);
                    break;
                }
            }
            // Some lists load as their page opens.
            look();
            click(*shown, searchButton);
            pass(1s);
            look();
        };
        search("cxButton14", {}, "CBT_SEARCH");
        search("btnMainTopWorker", "CTS_PEOPLE0", "CBT_SEARCH0");
        search("btnMainTopWorker", "CTS_PEOPLE2", "CBT_SEARCH2");
        search("btnMainTopWorker", "CTS_PEOPLE1", "CBT_SEARCH1");
        search("btnMainTopWorker", "tbPeopleWkDvryRule", "btnPeopleWkGrpSearch");
        search("btnMainTopWorker", "cxTabSheet4", "btnPeopleWkLimitSearch");
        search("btnMainTopWorker", "tbUserManager", "btnUserSearch");
        search("btnMainTopCalculate", "CTS_CALCULATE0", "CBT_SEARCH0");
        search("btnMainTopCalculate", "tsCashOstd", "btnMiSuSearch");
        for (const QString view : {"Period", "Account", "Dvry", "Store"})
            search("btnMainTopStatistic", "ts" + view, "btn" + view + "Search");
        search("btnMainTopMyInfo", "cxTabSheet1", "btnWkLimitSearch");
        search("btnMainTopProduct", "tsGoods", "btnGoodsSearch");

        // The dispatch map, of the riders and then of the orders; each closes the other.
        for (const QString& kind : {ControlMapKind::RiderMap, ControlMapKind::OrderMap}) {
            session::setOption(USER_SET.ViewWorkControlType, kind);
            click(window(), "btnMainTopWorkControl");
            pass(1s);
            look();
        }
        held.removeDuplicates();
        return held;
    }

    /// Whether a line of the log names a row of one of the keys, followed by the text.
    bool logged(const QStringList& keys, const QString& then) const
    {
        for (const QString& line : installation.log()) {
            for (const QString& key : keys) {
                if (line.contains("is " + key + then))
                    return true;
            }
        }
        return false;
    }
};

TEST_F(MarkedTexts, EveryListReadsAMarkedTextWholeOrLeavesItsRowOutAndSaysSo)
{
    const QJsonObject marks = server.command("markedTexts").toObject();
    // A customer is shown when the program looks up the phone: one marked, one not.
    QStringList phones;
    if (markedKind == u"customers" || markedKind == u"memos") {
        for (const QString list : {"marked", "kept"})
            phones << marks[list][0]["keys"][1].toString();
    }
    const QStringList held = openEveryList(phones);
    const QJsonObject after = server.command("markedTexts").toObject();
    ASSERT_FALSE(after["marked"].toArray().isEmpty()) << markedKind.toStdString();

    const auto holds = [&](const QString& text) {
        return std::ranges::any_of(held, [&](const QString& shown) { return shown.contains(text); });
    };
    QStringList orders;
    for (const QJsonValue order : server.command("orders").toArray())
        orders << order["order"].toString();
    QStringList onBoard;
    for (const QString gridName : {"CTV_MAIN", "CTV_MAIN_COMP"})
        onBoard << GridDriver(*child(window(), "FRM_ORD"), gridName).texts(gridName + "_ORD_NO");
    QStringList kept;
    for (const QJsonValue text : after["kept"].toArray())
        kept << text["text"].toString();
    int reached = 0;
    for (const QJsonValue mark : after["marked"].toArray()) {
        const QString text = mark["text"].toString();
        const QStringList keys = mark["keys"].toVariant().toStringList();
        SCOPED_TRACE((text + " of " + keys.join(u',')).toStdString());
        // Never read out of step: what comes before the separator stands alone in no field, but for a text that ends
        // its row, which is read without what follows and logged so, and a text that another record holds as well.
        const QString before = text.first(text.indexOf(u'│'));
        const bool aloneSomewhere = std::ranges::any_of(held, [&](const QString& shown) {
            // As a field of its own, or at the end of one that names it, as in "제휴본사:" and the name.
            const qsizetype at = shown.size() - before.size();
            return shown.endsWith(before) && (at == 0 || !shown[at - 1].isLetterOrNumber());
        });
        if (aloneSomewhere && !kept.contains(before)) {
            EXPECT_TRUE(logged(keys, ":")) << before.toStdString();
        }
        if (holds(text) || logged(keys, " "))
            ++reached;
        // An order that names the branch so is read whole, or left out and said so.
        for (const QString& order : keys) {
            if (orders.contains(order)) {
                EXPECT_NE(onBoard.contains(order), logged({order}, " left out")) << order.toStdString();
            }
        }
    }
    EXPECT_GT(reached, 0) << "No marked text reached the program.";
    // The rows around the marked ones still read; the second head office is beyond the program's user.
    if (markedKind != u"head offices") {
        EXPECT_TRUE(std::ranges::any_of(kept, holds)) << kept.join(u',').toStdString();
    }
    EXPECT_THAT(onBoard, Not(IsEmpty()));
}

} // namespace
