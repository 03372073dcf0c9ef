#include "callerid_messages_printing/messages/MSGLISTU.h"
#include "callerid_messages_printing/messages/MessageCenter.h"
#include "callerid_messages_printing/messages/MessageRecord.h"
#include "callerid_messages_printing/messages/MessageSendMultiUser.h"
#include "callerid_messages_printing/messages/MessageStore.h"
#include "callerid_messages_printing/messages/SEND_MSGU.h"
#include "core/Installation.h"
#include "core/text/Language.h"
#include "core/ugnl.h"
#include "support/GridDriver.h"
#include "support/Screenshot.h"
#include "support/SessionTest.h"
#include "widgets/AlertStack.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

using namespace messages;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// One reply packet of the dispatch server around the body.
QByteArray packetOf(const QByteArray& body)
{
    QByteArray packet(4, '\0');
    qToLittleEndian(quint32(body.size() + 5), packet.data());
    return packet + "10001" + body;
}

/// A message of the server, by the fields that a test names.
QJsonArray messageFields(std::initializer_list<std::pair<MessageField, QString>> fields)
{
    QStringList texts(MessageFieldCount);
    texts[int(MessageField::ViewType)] = "2";
    texts[int(MessageField::SenderType)] = "5";
    texts[int(MessageField::SenderCode)] = "B000001";
    for (const auto& [field, text] : fields)
        texts[int(field)] = text;
    return QJsonArray::fromStringList(texts);
}

class MessagesTest : public SessionTest {
protected:
    MessagesTest()
    {
        logIn();
        GS_MSG_FILE = installation.path("CID/messages.Dat");
    }

    QString post(std::initializer_list<std::pair<MessageField, QString>> fields)
    {
        return server.command("postMessage", {{"fields", messageFields(fields)}}).toString();
    }

    /// A pay transfer that waits for the user's consent.
    QString postPayment(const QString& title)
    {
        return post({{MessageField::TypeCode, "2003"},
                     {MessageField::Title, title},
                     {MessageField::Button1Type, "Y"},
                     {MessageField::Button1Text, "동의"},
                     {MessageField::LinkSequence, "P1"}});
    }

    TFRM_MSGLIST& list() { return center.list(); }
    QPushButton* button(int number) { return child<QPushButton>(list(), "cxButton" + QString::number(number)); }

    AlertStack alerts{std::chrono::seconds(20)};
    MessageCenter center{alerts};
};

TEST_F(MessagesTest, AMessageWithButtonsIsListedAlertsIsAnsweredAndLeaves)
{
    const QString question = post({{MessageField::TypeCode, "1008"},
                                   {MessageField::Title, "배차 확인"},
                                   {MessageField::Content, "배차를 확인하세요\n지금"},
                                   {MessageField::Button1Type, "Y"},
                                   {MessageField::Button1Text, "확인"},
                                   {MessageField::Button2Type, "1"},
                                   {MessageField::Button2Text, "나중에"},
                                   {MessageField::LinkSequence, "C1"}});
    // Without a key, buttons alone list nothing and nothing alerts.
    post({{MessageField::TypeCode, "5000"}, {MessageField::Button1Type, "Y"}, {MessageField::Button1Text, "예"}});
    center.proc_CHECK_Message();
    EXPECT_EQ(list().rowCount(), 1);
    EXPECT_TRUE(list().isVisible());
    EXPECT_EQ(button(1)->text(), "확인");
    EXPECT_EQ(button(1)->width(), 103);
    EXPECT_FALSE(button(2)->isHidden());
    EXPECT_FALSE(child<QLabel>(list(), "cxLabel1")->isHidden());
    EXPECT_TRUE(button(3)->isHidden());
    EXPECT_EQ(child<QPlainTextEdit>(list(), "CMM_BODY")->toPlainText(), "배차를 확인하세요\n지금");
    EXPECT_EQ(center.grid().recordCount(), 2);
    EXPECT_EQ(ENV_INI->readString("Msg", USER_INFO.ID), center.syncKey());
    saveScreenshot(list(), "message-list");

    USER_SET.Alarm_Message = "1";
    post({{MessageField::ViewType, "1"}, {MessageField::Title, "안내"}, {MessageField::Content, "비가 옵니다"}});
    center.proc_CHECK_Message();
    ASSERT_EQ(alerts.shownAlerts().size(), 1);
    EXPECT_EQ(alerts.shownAlerts()[0].caption, "총판[B000001]:안내");
    EXPECT_THAT(takeSounds(), ElementsAre("WAVE0"));

    click(button(1));
    const standin::Request answer = server.lastRequest("MG00_02_V01");
    EXPECT_EQ(answer.text(0), question);
    EXPECT_EQ(answer.text(1), "Y");
    EXPECT_EQ(answer.text(11), "5");
    EXPECT_EQ(answer.text(12), "B000001");
    EXPECT_THAT(boxes.take(), ElementsAre("성공했습니다."));
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_FALSE(list().isVisible());
}

TEST_F(MessagesTest, AYesToAPaymentAnswersTheMessageItWasAskedFor)
{
    const QString pay = post({{MessageField::TypeCode, "2003"},
                              {MessageField::Button1Type, "Y"},
                              {MessageField::Button1Text, "동의"},
                              {MessageField::LinkSequence, "P1"}});
    post({{MessageField::TypeCode, "1009"},
          {MessageField::Button1Type, "Y"},
          {MessageField::Button1Text, "확인"},
          {MessageField::LinkSequence, "O1"}});
    center.proc_CHECK_Message();
    ASSERT_EQ(list().rowCount(), 2);

    // While the question is open, a poll confirms the other message and its row goes.
    GridDriver(list(), "CTV_MESSAGE").click(0, "MSG_5");
    boxes.answer("예");
    boxes.duringNext([this](QDialog&) { list().removeConfirmed("O1"); });
    click(button(1));
    EXPECT_EQ(server.lastRequest("MG00_02_V01").text(0), pay);
    EXPECT_THAT(boxes.take(), ElementsAre("페이 송금에 동의하십니까?", "성공했습니다."));
    EXPECT_EQ(list().rowCount(), 0);

    // A confirmed copy without a link takes nothing with it.
    post({{MessageField::TypeCode, "1009"}, {MessageField::Button1Type, "Y"}, {MessageField::Button1Text, "확인"}});
    center.proc_CHECK_Message();
    ASSERT_EQ(list().rowCount(), 1);
    post({{MessageField::TypeCode, "1111"}, {MessageField::Confirmed, "Y"}});
    center.proc_CHECK_Message();
    EXPECT_EQ(list().rowCount(), 1);
}

TEST_F(MessagesTest, AMessageConfirmedElsewhereTakesItsButtonsAlong)
{
    post({{MessageField::TypeCode, "2003"},
          {MessageField::Button1Type, "Y"},
          {MessageField::Button1Text, "동의"},
          {MessageField::LinkSequence, "P1"}});
    const QString other = post({{MessageField::TypeCode, "1009"},
                                {MessageField::Button1Type, "N"},
                                {MessageField::Button1Text, "거절"},
                                {MessageField::LinkSequence, "O1"}});
    center.proc_CHECK_Message();
    ASSERT_EQ(list().rowCount(), 2);
    GridDriver(list(), "CTV_MESSAGE").click(0, "MSG_5");
    ASSERT_EQ(button(1)->text(), "동의");

    // The shown question is confirmed on another device: what is shown now is the other message, with its own button.
    post({{MessageField::TypeCode, "1111"}, {MessageField::Confirmed, "Y"}, {MessageField::LinkSequence, "P1"}});
    center.proc_CHECK_Message();
    ASSERT_EQ(list().rowCount(), 1);
    EXPECT_EQ(button(1)->text(), "거절");
    click(button(1));
    const standin::Request answer = server.lastRequest("MG00_02_V01");
    EXPECT_EQ(answer.text(0), other);
    EXPECT_EQ(answer.text(1), "N");
    EXPECT_EQ(server.requests("MG00_02_V01").size(), 1);
    EXPECT_THAT(boxes.take(), ElementsAre("성공했습니다."));

    // Confirmed while its own question is open: "예" then answers nothing.
    post({{MessageField::TypeCode, "2003"},
          {MessageField::Button1Type, "Y"},
          {MessageField::Button1Text, "동의"},
          {MessageField::LinkSequence, "P2"}});
    center.proc_CHECK_Message();
    ASSERT_EQ(list().rowCount(), 1);
    boxes.answer("예");
    boxes.duringNext([this](QDialog&) { list().removeConfirmed("P2"); });
    click(button(1));
    EXPECT_EQ(server.requests("MG00_02_V01").size(), 1);
    EXPECT_THAT(boxes.take(), ElementsAre("페이 송금에 동의하십니까?"));
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_FALSE(list().isVisible());
}

TEST_F(MessagesTest, ABrokenRowOfAPollLosesNoOtherMessage)
{
    QStringList good(MessageFieldCount);
    good[int(MessageField::MsgNo)] = "M77";
    good[int(MessageField::ViewType)] = "2";
    good[int(MessageField::TypeCode)] = "1008";
    good[int(MessageField::Button1Type)] = "Y";
    good[int(MessageField::ModDate)] = "20260302120000";
    good[int(MessageField::Confirmed)] = "N";
    server.script("MG00_01_V01", {.value = "K9", .rows1 = {{"M76", "20260302"}, good}});
    center.proc_CHECK_Message();
    ASSERT_EQ(MSG_LIST.size(), 1);
    EXPECT_EQ(MSG_LIST[0].MSG_NO, "M77");
    EXPECT_EQ(list().rowCount(), 1);
    EXPECT_EQ(ENV_INI->readString("Msg", USER_INFO.ID), "K9");

    // It was kept in the store file too.
    MessageCenter replay(alerts);
    server.script("MG00_01_V01", {.value = "K9"});
    replay.proc_Load_Message();
    ASSERT_EQ(MSG_LIST.size(), 1);
    EXPECT_EQ(MSG_LIST[0].MSG_NO, "M77");
}

TEST_F(MessagesTest, AMessageWhoseTextHoldsTheSeparatorGoesToItsOwnReceiverOrIsLeftOut)
{
    const auto message = [](const QString& number, const QString& content, const QString& button) {
        QStringList fields(MessageFieldCount);
        fields[int(MessageField::MsgNo)] = number;
        fields[int(MessageField::PutDate)] = fields[int(MessageField::ModDate)] = "20260302120000";
        fields[int(MessageField::ViewType)] = "2";
        fields[int(MessageField::TypeCode)] = "4001";
        fields[int(MessageField::Title)] = "배차 안내";
        fields[int(MessageField::Content)] = content;
        fields[int(MessageField::Button1Type)] = "Y";
        fields[int(MessageField::Button1Text)] = button;
        fields[int(MessageField::Confirmed)] = "N";
        fields[int(MessageField::ReceiverType)] = "W";
        fields[int(MessageField::ReceiverCode)] = "W000001";
        return fields;
    };
    // The title and the content stand side by side: where the separator of the content belongs cannot be told.
    server.script("MG00_01_V01",
                  {.value = "K9", .rows1 = {message("M81", "문 앞│벨", "확인"), message("M82", "곧 도착", "동│의")}});
    center.proc_CHECK_Message();

    ASSERT_EQ(MSG_LIST.size(), 1);
    EXPECT_EQ(MSG_LIST[0].MSG_NO, "M82");
    EXPECT_EQ(MSG_LIST[0].BTN_1_TEXT, "동│의");
    EXPECT_EQ(MSG_LIST[0].RCV_GRP_TYPE, "W");
    EXPECT_EQ(MSG_LIST[0].RCV_GRP_CODE, "W000001");
    EXPECT_EQ(MSG_LIST[0].CONF_YN, "N");
    EXPECT_THAT(installation.log(), testing::Contains(HasText("MG00_01_V01 Message is M81 left out")));
    EXPECT_THAT(installation.log(), testing::Not(testing::Contains(HasText("문 앞"))));
}

TEST_F(MessagesTest, ALaterCopyReplacesTheMessageInPlaceAndATextReplyIsKeptShort)
{
    const auto version = [this](const QString& title, const QString& modified) {
        post({{MessageField::MsgNo, "M500"},
              {MessageField::ViewType, "3"},
              {MessageField::TypeCode, "1008"},
              {MessageField::Title, title},
              {MessageField::Button1Type, "4"},
              {MessageField::Button1Text, "답장"},
              {MessageField::ModDate, modified},
              {MessageField::Confirmed, "N"}});
        center.proc_CHECK_Message();
    };
    version("처음", "20260302120000");
    version("같은시각", "20260302120000");
    ASSERT_EQ(MSG_LIST.size(), 1);
    EXPECT_EQ(MSG_LIST[0].MSG_TITLE, "처음");
    version("나중", "20260302120500");
    ASSERT_EQ(MSG_LIST.size(), 1);
    EXPECT_EQ(MSG_LIST[0].MSG_TITLE, "나중");
    EXPECT_EQ(center.grid().recordCount(), 1);
    EXPECT_EQ(center.grid().record(0).message.MSG_TITLE, "나중");
    ASSERT_EQ(list().rowCount(), 1);
    EXPECT_EQ(child<QLineEdit>(list(), "CTE_TITLE")->text(), "나중");

    auto* reply = child<QLineEdit>(list(), "CTE_SEND_MSG");
    EXPECT_FALSE(reply->isHidden());
    reply->setText(QString(167, u'가')); // 501 bytes
    click(button(1));
    EXPECT_THAT(boxes.take(), ElementsAre("답장메세지 내용을 줄이세요"));
    EXPECT_THAT(server.requests("MG00_02_V01"), IsEmpty());
    EXPECT_EQ(list().rowCount(), 1);
    EXPECT_TRUE(button(1)->parentWidget()->isEnabled());

    reply->setText("네 알겠습니다");
    click(button(1));
    const standin::Request answer = server.lastRequest("MG00_02_V01");
    EXPECT_EQ(answer.text(0), "M500");
    EXPECT_EQ(answer.text(1), "4");
    EXPECT_EQ(answer.text(4), "나중");
    EXPECT_EQ(answer.text(5), "네 알겠습니다");
    EXPECT_EQ(answer.text(9), USER_INFO.MC);
    EXPECT_EQ(list().rowCount(), 0);
}

TEST_F(MessagesTest, UnderThePaymentQuestionTheListMayGrowAndCloseAndTheAnswerKeepsToItsMessage)
{
    const QString pay = postPayment("페이 송금");
    center.proc_CHECK_Message();
    ASSERT_EQ(list().rowCount(), 1);

    boxes.answer("예");
    boxes.duringNext([this](QDialog&) {
        post({{MessageField::TypeCode, "1008"},
              {MessageField::Button1Type, "Y"},
              {MessageField::Button1Text, "확인"},
              {MessageField::LinkSequence, "C1"}});
        center.proc_CHECK_Message();
        list().close();
    });
    click(button(1));
    EXPECT_EQ(server.lastRequest("MG00_02_V01").text(0), pay);
    EXPECT_EQ(server.lastRequest("MG00_02_V01").text(4), "페이 송금");
    EXPECT_THAT(boxes.take(), ElementsAre("페이 송금에 동의하십니까?", "성공했습니다."));
    EXPECT_EQ(list().rowCount(), 1);
}

TEST_F(MessagesTest, ARowAboveThatLeavesUnderThePaymentQuestionTakesNothingOfTheAnswer)
{
    const auto listed = [this](const QString& number, const QString& title, const QString& link,
                               const QString& confirmed = "N") {
        post({{MessageField::MsgNo, number},
              {MessageField::TypeCode, "1009"},
              {MessageField::Title, title},
              {MessageField::Button1Type, "Y"},
              {MessageField::Button1Text, "확인"},
              {MessageField::LinkSequence, link},
              {MessageField::ModDate, confirmed == "N" ? "20260302120000" : "20260302120500"},
              {MessageField::Confirmed, confirmed}});
    };
    listed("M1", "배차 확인", "O1");
    listed("M2", "주소 확인", "O2");
    listed("M3", "요금 확인", "O3");
    const QString pay = postPayment("페이 송금");
    center.proc_CHECK_Message();
    ASSERT_EQ(list().rowCount(), 4);
    GridDriver(list(), "CTV_MESSAGE").click(3, "MSG_5");
    ASSERT_EQ(child<QLineEdit>(list(), "CTE_TITLE")->text(), "페이 송금");

    // Under the question one row above leaves by a confirmed copy of it, another by its link.
    boxes.answer("예");
    boxes.duringNext([&](QDialog&) {
        listed("M1", "배차 확인", "O1", "Y");
        center.proc_CHECK_Message();
        list().removeConfirmed("O2");
        EXPECT_EQ(child<QLineEdit>(list(), "CTE_TITLE")->text(), "페이 송금");
    });
    click(button(1));
    ASSERT_EQ(server.requests("MG00_02_V01").size(), 1);
    const standin::Request answer = server.lastRequest("MG00_02_V01");
    EXPECT_EQ(answer.text(0), pay);
    EXPECT_EQ(answer.text(1), "Y");
    EXPECT_EQ(answer.text(2), "2003");
    EXPECT_EQ(answer.text(3), "P1");
    EXPECT_EQ(answer.text(4), "페이 송금");
    EXPECT_THAT(boxes.take(), ElementsAre("페이 송금에 동의하십니까?", "성공했습니다."));
    ASSERT_EQ(list().rowCount(), 1);
    EXPECT_EQ(child<QLineEdit>(list(), "CTE_TITLE")->text(), "요금 확인");
}

TEST_F(MessagesTest, AnOrderThatIsNotOnTheBoardKeepsItsMessage)
{
    QList<OrderLink> opened;
    list().openOrder = [&](const OrderLink& link) {
        opened << link;
        return link.orderNo == "260302000042";
    };
    post({{MessageField::TypeCode, "1010"},
          {MessageField::Button1Type, "2"},
          {MessageField::Button1Text, "주문보기"},
          {MessageField::LinkType, "1"},
          {MessageField::LinkSequence, "260302000041"},
          {MessageField::AddValue1, "3001"}});
    center.proc_CHECK_Message();
    click(button(1));
    EXPECT_EQ(list().rowCount(), 1);
    EXPECT_TRUE(button(1)->parentWidget()->isEnabled());

    post({{MessageField::TypeCode, "1010"},
          {MessageField::Button1Type, "2"},
          {MessageField::Button1Text, "주문보기"},
          {MessageField::LinkType, "1"},
          {MessageField::LinkSequence, "260302000042"},
          {MessageField::AddValue1, "3001"}});
    center.proc_CHECK_Message();
    click(button(1));
    EXPECT_EQ(list().rowCount(), 1);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1].status, "3001");
    EXPECT_EQ(opened[1].todayNumber, "42");
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(MessagesTest, AnAnswerAtOnceIsSentOnceAndStaysWithoutAReply)
{
    center.proc_CHECK_Message(); // the key, so that buttons list a message
    server.fault("MG00_02_V01", {.requestLost = true});
    post({{MessageField::TypeCode, "3001"}, {MessageField::Button1Type, "Y"}, {MessageField::Button1Text, "확인"}});
    center.proc_CHECK_Message();
    EXPECT_EQ(server.requests("MG00_02_V01").size(), 1);
    EXPECT_THAT(boxes.take(), ElementsAre(LAN_NET_FAIL));
    EXPECT_EQ(list().rowCount(), 1);
}

TEST_F(MessagesTest, ProgramEndingMessagesActOnlyFromAPollAfterTheStart)
{
    QSignalSpy ends(&center, &MessageCenter::shutdownRequested);
    TMSG_LIST end;
    end.MSG_TYPE_CD = "7001";
    end.MSG_CONTENT = "점검합니다.";
    GB_MSG_READY = false;
    center.proc_Process_Message(end, true, 1);
    GB_MSG_READY = true;
    center.proc_Process_Message(end, false, 0);
    EXPECT_THAT(ends, IsEmpty());
    center.proc_Process_Message(end, true, 1);
    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(ends[0][0].toString(), "점검합니다.\r\n프로그램을 종료합니다.");
}

TEST_F(MessagesTest, UserWithoutTheRightSeesOnlyProgramEndingMessages)
{
    USER_INFO.UserAuthGrade = 5;
    post({{MessageField::TypeCode, "1008"}, {MessageField::Button1Type, "Y"}});
    post({{MessageField::TypeCode, "7002"}, {MessageField::Content, "종료"}});
    center.proc_CHECK_Message();
    ASSERT_EQ(MSG_LIST.size(), 1);
    EXPECT_EQ(MSG_LIST[0].MSG_TYPE_CD, "7002");
    EXPECT_FALSE(center.syncKey().isEmpty());
}

TEST_F(MessagesTest, TheStoreFileKeepsLineFeedsAndABrokenOneStartsOver)
{
    post({{MessageField::TypeCode, "1008"},
          {MessageField::Content, "첫줄\r\n둘째줄"},
          {MessageField::Button1Type, "Y"},
          {MessageField::Button1Text, "확인"}});
    center.proc_CHECK_Message();
    const QString key = center.syncKey();

    MessageCenter replay(alerts);
    replay.proc_Load_Message();
    ASSERT_EQ(MSG_LIST.size(), 1);
    EXPECT_EQ(MSG_LIST[0].MSG_CONTENT, "첫줄\n둘째줄");
    EXPECT_EQ(server.lastRequest("MG00_01_V01").text(7), key);
    EXPECT_EQ(replay.list().rowCount(), 1);

    QFile broken(GS_MSG_FILE);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("M1\x03"
                 "20260302\x03"
                 "\r\n");
    broken.close();
    MessageCenter again(alerts);
    again.proc_Load_Message();
    EXPECT_EQ(server.lastRequest("MG00_01_V01").text(7), "");
    EXPECT_EQ(MSG_LIST.size(), 1);
}

TEST_F(MessagesTest, TheLogUploadGetsEachValueAsAnArgumentOfItsOwn)
{
    const QString program = GS_EXE_PATH + "GULDAR.exe";
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        "#!/bin/sh\nfor argument in \"$@\"; do echo \"[$argument]\"; done > \"$(dirname \"$0\")/arguments\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    GS_CALOG = "logs.example";

    TMSG_LIST upload;
    upload.MSG_NO = "M7";
    upload.MSG_TYPE_CD = "7011";
    upload.MSG_CONTENT = "20260301;20260302";
    center.proc_Process_Message(upload, false, 1);
    upload.MSG_CONTENT = "2026030;x~20260302 ";
    center.proc_Process_Message(upload, true, 1);
    EXPECT_FALSE(QFile::exists(GS_EXE_PATH + "arguments"));

    upload.MSG_CONTENT = "20260301;20260302";
    center.proc_Process_Message(upload, true, 1);
    QFile arguments(GS_EXE_PATH + "arguments");
    ASSERT_TRUE(QTest::qWaitFor([&] { return arguments.exists() && arguments.size() > 0; }, 5000));
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(arguments.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[3], "[logs.example]");
    EXPECT_EQ(lines[4], "[20260301]");
    EXPECT_EQ(lines[5], "[20260302]");
    EXPECT_EQ(lines[6], "[M7]");
}

TEST(MessageRules, LogUploadsTakeOnlyDatesOfEightDigits)
{
    EXPECT_EQ(logUploadDates("20260301~20260302"), (std::pair<QString, QString>{"20260301", "20260302"}));
    EXPECT_FALSE(logUploadDates("2026030;reboot~20260302"));
    EXPECT_FALSE(logUploadDates("20260301~2026 & x"));
}

TEST_F(MessagesTest, TheComposeWindowSendsUpTo500Bytes)
{
    TFRM_SEND_MSG compose;
    MessageDraft draft;
    draft.gMsg.RCV_GRP_TYPE = "W";
    draft.gMsg.RCV_GRP_CODE = "W00001";
    compose.compose(draft);
    auto* body = child<QPlainTextEdit>(compose, "CMM_BODY");
    body->setPlainText(QString(166, u'가') + "ab!");
    click(compose, "cxButton1");
    EXPECT_THAT(boxes.take(), ElementsAre("내용을 줄이세요"));
    EXPECT_TRUE(compose.isVisible());

    body->setPlainText(QString(166, u'가') + "ab");
    click(compose, "cxButton1");
    EXPECT_THAT(boxes.take(), ElementsAre("성공했습니다."));
    EXPECT_FALSE(compose.isVisible());
    EXPECT_EQ(server.lastRequest("MG00_03_V01").text(16), "W00001");

    draft.gMsg.RCV_GRP_CODE = "";
    compose.compose(draft);
    click(compose, "cxButton1");
    EXPECT_THAT(boxes.take(), ElementsAre("받는 대상이 정확하지 않습니다.\r\n다시 시도해주시기 바랍니다."));
}

TEST_F(MessagesTest, ASendToManyLeavesTheRefusedTargetChecked)
{
    TMessageSendMultiUserFrm window;
    click(window, "crbMsgTargetWork");
    GridDriver grid(window, "cgMessageTargetList");
    ASSERT_GE(grid.rowCount(), 3);
    click(window, "cbtnMessageSend");
    EXPECT_THAT(boxes.take(), ElementsAre("입력된 내용이 없습니다."));

    auto* input = child<QPlainTextEdit>(window, "cmMessageInput");
    input->setPlainText("내일 회의가 있습니다.");
    click(window, "cbtnMessageSend");
    EXPECT_THAT(boxes.take(), ElementsAre("메세지를 보낼 대상을 선택하세요."));

    for (int row = 0; row < 3; ++row)
        grid.click(row, "MTL_CHK");
    server.script("MG00_03_V01", {});
    server.script("MG00_03_V01", {.code = "0", .message = "수신 거부"});
    server.script("MG00_03_V01", {});
    saveScreenshot(window, "send-to-many");
    click(window, "cbtnMessageSend");
    EXPECT_THAT(boxes.take(),
                ElementsAre("메세지 전송에 실패한 대상이 있습니다.\r\n목록체크가 해제되지 않은 대상자입니다."));
    const auto& targets = window.targets().records();
    EXPECT_EQ(targets[0].MTL_CHK, "N");
    EXPECT_EQ(targets[1].MTL_CHK, "Y");
    EXPECT_EQ(targets[2].MTL_CHK, "N");
    EXPECT_EQ(input->toPlainText(), "내일 회의가 있습니다.");
    const QList<standin::Request> sent = server.requests("MG00_03_V01");
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[1].text(15), "W");
    EXPECT_EQ(sent[1].text(16), targets[1].MTL_TARGET_CD);

    click(window, "cbtnMessageSend");
    EXPECT_THAT(boxes.take(), ElementsAre("메세지를 모두 정상적으로 보냈습니다."));
    EXPECT_EQ(server.requests("MG00_03_V01").size(), 4);
    EXPECT_EQ(input->toPlainText(), "");
}

TEST_F(MessagesTest, ASendToManyUnticksATargetWithoutAReplyAndTellsItAsUnanswered)
{
    TMessageSendMultiUserFrm window;
    click(window, "crbMsgTargetWork");
    GridDriver grid(window, "cgMessageTargetList");
    ASSERT_GE(grid.rowCount(), 4);
    auto* input = child<QPlainTextEdit>(window, "cmMessageInput");
    input->setPlainText("내일 회의가 있습니다.");
    for (int row = 0; row < 4; ++row)
        grid.click(row, "MTL_CHK");
    // The second target's answer is cut off; a refusal that answers nothing comes right after the third's request.
    server.fault("MG00_03_V01", {});
    server.fault("MG00_03_V01", {.cutAfter = 0});
    server.fault("MG00_03_V01", {.ahead = packetOf(R"({"OUT_CODE":"0","OUT_MSG":"수신 거부","OUT_VAL":""})")});
    server.fault("MG00_03_V01", {});
    server.script("MG00_03_V01", {});
    server.script("MG00_03_V01", {});
    server.script("MG00_03_V01", {});
    server.script("MG00_03_V01", {.code = "0", .message = "수신 거부"});
    click(window, "cbtnMessageSend");
    EXPECT_THAT(boxes.take(),
                ElementsAre("메세지 전송에 실패한 대상이 있습니다.\r\n목록체크가 해제되지 않은 대상자입니다.",
                            "인터넷 연결이 원활하지 정보 요청에 실패했습니다."));
    saveScreenshot(window, "send-to-many-unanswered");
    const auto& targets = window.targets().records();
    EXPECT_EQ(targets[0].MTL_CHK, "N");
    EXPECT_EQ(targets[1].MTL_CHK, "N") << "A message without a reply may have been delivered.";
    EXPECT_EQ(targets[2].MTL_CHK, "N") << "An answer in doubt is no answer, and no refusal either.";
    EXPECT_EQ(targets[3].MTL_CHK, "Y");
    EXPECT_EQ(input->toPlainText(), "내일 회의가 있습니다.");
    ASSERT_EQ(server.requests("MG00_03_V01").size(), 4);

    click(window, "cbtnMessageSend");
    EXPECT_THAT(boxes.take(), ElementsAre("메세지를 모두 정상적으로 보냈습니다."));
    const QList<standin::Request> sent = server.requests("MG00_03_V01");
    ASSERT_EQ(sent.size(), 5) << "Only the refused target is sent again.";
    EXPECT_EQ(sent[4].text(16), targets[3].MTL_TARGET_CD);

    input->setPlainText("회의는 취소되었습니다.");
    grid.click(1, "MTL_CHK");
    server.fault("MG00_03_V01", {.cutAfter = 0});
    click(window, "cbtnMessageSend");
    EXPECT_THAT(boxes.take(), ElementsAre("인터넷 연결이 원활하지 정보 요청에 실패했습니다."))
        << "A send whose only trouble was a missing reply claims no failed target.";
    EXPECT_EQ(input->toPlainText(), "회의는 취소되었습니다.");
}

TEST_F(MessagesTest, CheckAllAlsoTicksWhatTheFilterHides)
{
    TMessageSendMultiUserFrm window;
    GridDriver grid(window, "cgMessageTargetList");
    const int all = window.targets().recordCount();
    type(window, "cteMessageTargetFilter", window.targets().record(0).MTL_TARGET_NM);
    press(window, "cteMessageTargetFilter", Qt::Key_Return);
    EXPECT_LT(grid.rowCount(), all);
    click(window, "ccbMessageTargetAll");
    EXPECT_TRUE(
        std::ranges::all_of(window.targets().records(), [](const MessageTarget& t) { return t.MTL_CHK == "Y"; }));
}

} // namespace
